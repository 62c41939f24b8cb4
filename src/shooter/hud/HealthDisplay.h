#pragma once

#include "engine/scene/Component.h"

namespace gloomers {
class Slider;
class Text;
} // namespace gloomers

namespace gloomers::Ferrox {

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
