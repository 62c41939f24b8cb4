#pragma once

#include "engine/scene/Component.h"
#include "shooter/damage/HitCallbacks.h"

// The hit callbacks of explosions, sought by the rule in HitCallbacks.h. They follow the any-hit family.
namespace gloomers::Ferrox {

// Every explosion.
struct IOnExplosionHit {
    virtual ~IOnExplosionHit() = default;
    virtual void OnExplosionHit(const HitInfo& info) = 0;
};
struct IOnExplosionHitInChildren {
    virtual ~IOnExplosionHitInChildren() = default;
    virtual void OnExplosionHitInChildren(const HitInfo& info) = 0;
};
struct IOnExplosionHitInParent {
    virtual ~IOnExplosionHitInParent() = default;
    virtual void OnExplosionHitInParent(const HitInfo& info) = 0;
};

// Then those of the standard kind,
struct IOnStandardExplosionHit {
    virtual ~IOnStandardExplosionHit() = default;
    virtual void OnStandardExplosionHit(const HitInfo& info) = 0;
};
struct IOnStandardExplosionHitInChildren {
    virtual ~IOnStandardExplosionHitInChildren() = default;
    virtual void OnStandardExplosionHitInChildren(const HitInfo& info) = 0;
};
struct IOnStandardExplosionHitInParent {
    virtual ~IOnStandardExplosionHitInParent() = default;
    virtual void OnStandardExplosionHitInParent(const HitInfo& info) = 0;
};

// or those of the ray-tracking kind.
struct IOnRayTrackingExplosionHit {
    virtual ~IOnRayTrackingExplosionHit() = default;
    virtual void OnRayTrackingExplosionHit(const HitInfo& info) = 0;
};
struct IOnRayTrackingExplosionHitInChildren {
    virtual ~IOnRayTrackingExplosionHitInChildren() = default;
    virtual void OnRayTrackingExplosionHitInChildren(const HitInfo& info) = 0;
};
struct IOnRayTrackingExplosionHitInParent {
    virtual ~IOnRayTrackingExplosionHitInParent() = default;
    virtual void OnRayTrackingExplosionHitInParent(const HitInfo& info) = 0;
};

enum class ExplosionType {
    Standard,   ///< Reaches every collider in its radius.
    RayTracking ///< Reaches only what a straight line towards each of them meets first.
};

void RaiseExplosionHit(SceneObject& object, ExplosionType type);

/// Logs which of the three it hears.
class ExplosionHitCallbacksExample : public Component,
                                     public IOnExplosionHit,
                                     public IOnExplosionHitInChildren,
                                     public IOnExplosionHitInParent {
public:
    void OnExplosionHit(const HitInfo&) override;
    void OnExplosionHitInChildren(const HitInfo&) override;
    void OnExplosionHitInParent(const HitInfo&) override;
};

} // namespace gloomers::Ferrox
