#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"

// How objects learn that they have been hit. An implementer is a component. Of each family, the direct interface on
// the object that was hit is called alone; without one, the first "in children" on or below the object is called, and
// then the first "in parent" on or above it.
namespace gloomers::Ferrox {

class Projectile;

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0};
};

/// One hit of a projectile. Explosions pass an empty one.
struct HitInfo {
    Ref<Projectile> projectile;
    Ray ray;
    RaycastHit raycastHit;
};

// Projectiles and explosions. This family is called first, and all three are sought on the object itself.
struct IOnAnyHit {
    virtual ~IOnAnyHit() = default;
    virtual void OnAnyHit(const HitInfo& info) = 0;
};
struct IOnAnyHitInChildren {
    virtual ~IOnAnyHitInChildren() = default;
    virtual void OnAnyHitInChildren(const HitInfo& info) = 0;
};
struct IOnAnyHitInParent {
    virtual ~IOnAnyHitInParent() = default;
    virtual void OnAnyHitInParent(const HitInfo& info) = 0;
};

// Projectiles.
struct IOnHit {
    virtual ~IOnHit() = default;
    virtual void OnHit(const HitInfo& info) = 0;
};
struct IOnHitInChildren {
    virtual ~IOnHitInChildren() = default;
    virtual void OnHitInChildren(const HitInfo& info) = 0;
};
struct IOnHitInParent {
    virtual ~IOnHitInParent() = default;
    virtual void OnHitInParent(const HitInfo& info) = 0;
};

/// Raises the any-hit family, and then the projectiles' own.
void RaiseProjectileHit(SceneObject& object, const HitInfo& info);
void RaiseAnyHit(SceneObject& object, const HitInfo& info);

} // namespace gloomers::Ferrox
