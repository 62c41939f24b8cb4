#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "shooter/damage/HitCallbacks.h"

// What a shooting range has to shoot at.
namespace gloomers::Ferrox {

class Firearm;

/// A target that falls over when it is hit, and rises again.
class ShootingSheet : public Component, public IOnHit {
public:
    Vec3 rotation{0}; ///< Its local angles when it is down.
    float smoothness = 20;
    float resetDelay = 2;
    bool downed = false;

    /// Knocks it down.
    void Enable();
    void OnHit(const HitInfo& info) override;

    void OnStart() override;
    void OnUpdate() override;

private:
    Quat defaultRotation;
    float ratio = 0; ///< 0 is upright and 1 is down.
    float timer = 0;
};

/// Swings its object to and fro along the chosen axes, but waits while a sheet on it is down.
class MovingPlatform : public Component {
public:
    float distance = 0; ///< From one end to the other.
    float speed = 0;    ///< Radians a second.
    bool x = false;
    bool y = false;
    bool z = false;

    void OnStart() override;
    void OnUpdate() override;

private:
    Vec3 defaultPosition{0};
    Ref<ShootingSheet> shootingSheet;
};

/// Shoots back for a while each time that it is hit, as long as it can see its target.
class Turret : public Component, public IOnAnyHit, public IOnAnyHitInChildren, public IOnAnyHitInParent {
public:
    /// The first character controller's object unless it is set.
    Ref<SceneObject> target;
    Ref<Transform> muzzle;
    Ref<Firearm> firearm;
    float lookSpeed = 50;
    float forgivenessTime = 5;
    float forceFocusDuration = 2;

    void GiveGreenLight();

    void OnAnyHit(const HitInfo&) override { Provoke(); }
    void OnAnyHitInChildren(const HitInfo&) override { Provoke(); }
    void OnAnyHitInParent(const HitInfo&) override { Provoke(); }

    void OnStart() override;
    void OnUpdate() override;

private:
    void Provoke();
    void FindTarget();
    void ShootAtTarget();

    Vec3 enemyPos{0};
    bool greenLight = false;
    float forgivenessTimer = 0;
    bool forceFocus = false;
    float forceFocusTimer = 0;
};

/// A sample that logs each projectile callback.
class FirearmHitCallbacksExample : public Component, public IOnHit, public IOnHitInChildren, public IOnHitInParent {
public:
    void OnHit(const HitInfo& info) override;
    void OnHitInChildren(const HitInfo& info) override;
    void OnHitInParent(const HitInfo& info) override;
};

} // namespace gloomers::Ferrox
