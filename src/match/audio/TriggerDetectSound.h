#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

class BaseBot;
class CharacterStats;
class SphereCollider;

/// On the player, with a sphere trigger: keeps the voice of a gloomer that comes close looping.
class TriggerDetectSound : public Component {
public:
    float range = 20; ///< The trigger's radius outside mode Survival.
    Ref<CharacterStats> player;
    Ref<SphereCollider> sphereCollider;

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool onceTime = false; ///< The survival radius has been set.
    /// The gloomer whose voice is looping. One at a time: the others wait until it has been silenced.
    Ref<BaseBot> firstCollidingBot;
};

} // namespace gloomers
