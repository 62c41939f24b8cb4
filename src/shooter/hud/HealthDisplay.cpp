/*
 * Stores the health and lets each update move the bars to it, the front one at once.
 */
#include "shooter/hud/HealthDisplay.h"

#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"

namespace gloomers::Ferrox {

void HealthDisplay::UpdateHealthNoLerp(float value) {
    health = value;
    slider->SetValue(health);
    if (backgroundSlider)
        backgroundSlider->SetValue(health);
}

void HealthDisplay::OnUpdate() {
    slider->SetValue(health);
    // Without `lerp` the factor is 1, which takes the back bar all the way too.
    if (backgroundSlider)
        backgroundSlider->SetValue(
            Math::Lerp(backgroundSlider->Value(), health, lerp ? Time::Delta() * smoothness : 1));
}

} // namespace gloomers::Ferrox
