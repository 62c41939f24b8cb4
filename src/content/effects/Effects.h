#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace gloomers {
class ParticleSystem;
class SceneObject;
class TrailRenderer;
} // namespace gloomers

/// The looks of shots, hits and pickups. Each Add function builds one as a new child of `parent`.
namespace gloomers::Effects {

enum class MuzzleFlash { Small, Rifle, Heavy, Suppressed, Launcher, Laser, Void };

/// Fires along +z whenever the returned system is played.
Ref<ParticleSystem> AddMuzzleFlash(Ref<SceneObject> parent, MuzzleFlash kind);
/// A streak that flies along +z whenever the returned system is played.
Ref<ParticleSystem> AddTracer(Ref<SceneObject> parent, Color color = {1, 0.85f, 0.4f, 1});

/// These play whenever their object is enabled, and are over within `BurstSeconds`.
Ref<SceneObject> AddBulletHit(Ref<SceneObject> parent);
Ref<SceneObject> AddBodyHit(Ref<SceneObject> parent);
Ref<SceneObject> AddLaserHit(Ref<SceneObject> parent);
Ref<SceneObject> AddDeathPuff(Ref<SceneObject> parent);
Ref<SceneObject> AddConfetti(Ref<SceneObject> parent);
/// `radius` is that of the fireball, in metres.
Ref<SceneObject> AddExplosion(Ref<SceneObject> parent, float radius = 5);
constexpr float BurstSeconds = 2;

/// These last while their object is enabled. Things that fly do so along +z.
Ref<SceneObject> AddLaserBolt(Ref<SceneObject> parent);
Ref<SceneObject> AddRocketTrail(Ref<SceneObject> parent);
Ref<TrailRenderer> AddTrail(Ref<SceneObject> parent, Color color, float width);
/// Opens above its parent, swirls, and closes after `seconds`.
Ref<SceneObject> AddBlackHole(Ref<SceneObject> parent, float seconds = 5.45f);
/// Streaks that rush past a camera; `parent` is the camera's object.
Ref<SceneObject> AddSpeedLines(Ref<SceneObject> parent);
/// A ring on the ground, a beam and rising sparks; `parent` stands on the ground.
Ref<SceneObject> AddPickupGlow(Ref<SceneObject> parent, Color color, float radius = 1);

/// Registers the templates "BulletHit" and "Hit_Vfx", which return themselves to their pool.
void RegisterEffects();

} // namespace gloomers::Effects
