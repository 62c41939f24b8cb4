#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "shooter/damage/HitCallbacks.h"

namespace gloomers::Ferrox {

class Firearm;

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

} // namespace gloomers::Ferrox
