#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gloomers {

class CanvasGroup;
class CharacterStats;

/// Turns its object about the crosshair, so that its top points to where the player's last hurt came from, and fades.
class HurtArrow : public Component {
public:
    Ref<CharacterStats> player;
    Ref<CanvasGroup> group;
    float fadeSeconds = 1.2f;

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void Show(CharacterStats& attacker);

    Vec3 source{0.0f};
};

} // namespace gloomers
