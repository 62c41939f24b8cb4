/*
 * Drives a hit flash and a health bar, which share no state. Each takes a value from its caller
 * and leaves the animation to its own update: the flash decays to 0, and the back bar closes in on
 * the stored health.
 */
#include "shooter/hud/HealthWidgets.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "shooter/hud/Fade.h"

namespace gloomers::Ferrox {

void DamageIndicator::OnCreate() {
    screenEffects = GetObject().GetOrAddComponent<CanvasGroup>();
    Show(0);
}

void DamageIndicator::Show(float opacity) const {
    screenEffects->alpha = opacity;
}

void DamageIndicator::OnUpdate() {
    Fade(screenEffects, 0, fadeSpeed);
}

// Moves the back bar too, so that it has no gap left to trail over.
void HealthDisplay::UpdateHealthNoLerp(float value) {
    health = value;
    slider->SetValue(health);
    if (backgroundSlider)
        backgroundSlider->SetValue(health);
}

void HealthDisplay::OnUpdate() {
    slider->SetValue(health);
    if (backgroundSlider)
        backgroundSlider->SetValue(
            Math::Lerp(backgroundSlider->Value(), health, lerp ? Time::Delta() * smoothness : 1));
}

} // namespace gloomers::Ferrox
