#pragma once

#include "engine/scene/Component.h"

namespace gloomers {
class CharacterController;
}

namespace gloomers::Ferrox {

/// Hurts the HealthSystem beside it when its character controller lands too fast.
class FallDamage : public Component {
public:
    /// Metres a second; a landing up to this speed is free.
    float velocity = 10;
    /// What a landing just beyond that costs. It grows in proportion to the speed.
    float damage = 30;

    void OnStart() override;
    void OnLateUpdate() override;
    void OnControllerColliderHit(const ControllerColliderHit& hit) override;

private:
    void Damage() const;

    Ref<CharacterController> controller;
    /// The downward speed in the frame before; the landing's own move is cut short by the ground.
    float fallSpeed = 0;
};

} // namespace gloomers::Ferrox
