#pragma once

#include "engine/scene/Component.h"

namespace gloomers {
class CanvasGroup;
class Slider;
class Text;
} // namespace gloomers

namespace gloomers::Ferrox {

/// The flash of being hit: it fades the canvas group on its object.
class DamageIndicator : public Component {
public:
    float alpha = 0.4f;
    float fadeSpeed = 2;

    void Show() const { Show(alpha); }
    void Show(float opacity) const;

    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<CanvasGroup> screenEffects;
};

/// The health bar, and behind it one that may trail.
class HealthDisplay : public Component {
public:
    bool lerp = false;
    float smoothness = 5;
    Ref<Slider> slider;
    Ref<Slider> backgroundSlider;
    Ref<Text> actorNameText;
    float health = 0;

    void UpdateHealth(float value) { health = value; }
    void UpdateHealthNoLerp(float value);

    void OnUpdate() override;
};

} // namespace gloomers::Ferrox
