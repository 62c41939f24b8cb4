/*
 * Fills the pools with what flies, explodes and puffs during a match. StockProjectiles and
 * StockEffects are the ways in: they pair names with builders, or fetch ready templates by name,
 * and a builder fills the root object it is given. Missiles are built by AddMissile on top of
 * AddProjectile, while the bomb and the grenade use AddProjectile directly. Explosions are
 * templates of their own, apart from the things that fly.
 */
#include "content/effects/Effects.h"
#include "content/effects/ReturnWhenPlayed.h"
#include "content/match/Fittings.h"
#include "content/match/MatchTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Model.h"
#include "engine/scene/Pool.h"
#include "match/actors/GameLayers.h"
#include "match/base/ConstantString.h"
#include "match/driver/MatchPools.h"
#include "match/weapons/BlackHoleProjectile.h"
#include "match/weapons/BulletRocket.h"
#include "match/weapons/ExplosionEffect.h"
#include "match/weapons/GrenadeControl.h"

namespace gloomers {
namespace {

// To every monster in an explosion's reach.
constexpr float RocketDamage = 80;
// Carried by the shell itself, whereas the rocket's and the bomb's damage goes into the template
// of their explosion.
constexpr int ShellDamage = 55;
constexpr float BombDamage = 100;

// The model hangs on a child, so `scale` changes only the look, and the collider on the root keeps
// its radius of 0.15.
template <class T>
T& AddProjectile(SceneObject& root, const std::string& model, float scale) {
    root.SetLayer(GameLayers::Projectile);
    SceneObject& look = root.CreateChild("Look");
    look.GetTransform().SetLocalScale(Vec3(scale));
    AddModel(look, "models/pickups/" + model);

    auto& projectile = root.AddComponent<T>();
    projectile.layer1 = GameLayers::Mask(GameLayers::Environment);
    projectile.layer2 = GameLayers::Mask(GameLayers::Monster);
    projectile.rb = root.AddComponent<RigidBody>();
    projectile.rb->interpolate = true;
    root.AddComponent<SphereCollider>().radius = 0.15f;
    return projectile;
}

/// It flies by its own rules, with its nose along its path.
BulletRocket& AddMissile(SceneObject& root, const std::string& model, float speed, float gravity) {
    auto& missile = AddProjectile<BulletRocket>(root, model, 1);
    missile.rb->useGravity = false;
    missile.rb->freezeRotation = true;
    missile.speed = speed;
    missile.simulateGravity = gravity;
    // Level flight at `speed` under this pull turns by gravity / speed radians a second. For a
    // rocket 2 / 50 is 0.04, about 2.3 degrees; for a shell 12 / 38 is about 0.32, or 18 degrees.
    // Deriving it here keeps the nose on the path when either number changes.
    missile.rotationSpeed = gravity / speed * Math::Rad2Deg;
    missile.maxDistance = 1.5f;
    return missile;
}

void BuildRocket(SceneObject& root) {
    AddMissile(root, "Rocket", 50, 2);
    Effects::AddRocketTrail(root);
}

void BuildShell(SceneObject& root) {
    BulletRocket& shell = AddMissile(root, "Shell", 38, 12);
    shell.setDamage = true;
    shell.damage = ShellDamage;
    Effects::AddTrail(root, Color::Hex(0xfff3d9, 0.7f), 0.15f);
}

// It does not go through AddMissile, so the body's gravity and rotation settings stay as they
// come.
void BuildBomb(SceneObject& root) {
    auto& bomb = AddProjectile<BulletRocket>(root, "Bomb", 1);
    bomb.isBomb = true;
    // Fast enough to carry a level throw out of its own reach.
    bomb.speed = 28;
    bomb.maxDistance = 0.7f;
    bomb.rb->bounciness = 0.45f;
    Effects::AddTrail(root, Color::Hex(0xffcd2e, 0.7f), 0.12f);
}

void BuildGrenade(SceneObject& root) {
    AddProjectile<GrenadeControl>(root, "Grenade", 1).maxDistance = 0.7f;
}

// The lambda copies both numbers, because it can run after this call has returned.
Template Explosion(const std::string& name, float damage, float fireballRadius) {
    return {name, [damage, fireballRadius](SceneObject& root) {
                auto& explosion = root.AddComponent<ExplosionEffect>();
                explosion.Dmg = damage;
                explosion.audioSource = Fittings::AddSound(root, "hits/Explosion", 160);
                Effects::AddExplosion(root, fireballRadius);
            }};
}

void BuildBlackHole(SceneObject& root) {
    root.AddComponent<BlackHoleProjectile>().layerMask = GameLayers::Mask(GameLayers::Monster, GameLayers::Human);
    // The effect takes its length from the projectile's own constant, so the two stay equal when
    // that changes.
    Effects::AddBlackHole(root, BlackHoleProjectile::LifeSeconds);
    AudioSource& roar = Fittings::AddSound(root, "hits/BlackHole", 100);
    roar.loop = true;
    roar.playOnAwake = true;
}

void BuildDeathPuff(SceneObject& root) {
    Effects::AddDeathPuff(root);
    Fittings::AddSound(root, "hits/Pop", 80).playOnAwake = true;
    root.AddComponent<Effects::ReturnWhenPlayed>(MatchPools::VFX).seconds = Effects::BurstSeconds;
}

} // namespace

void StockProjectiles(Pool& pool) {
    pool.Add(Template(ConstantString::ROCKET, BuildRocket));
    pool.Add(Template(MatchPools::Shell, BuildShell));
    pool.Add(Template(MatchPools::Bomb, BuildBomb));
    pool.Add(Template(ConstantString::GRENADE, BuildGrenade));
    pool.Add(Template(MatchPools::BlackHole, BuildBlackHole));
    pool.Add(Explosion(ConstantString::ROCKET_EXP, RocketDamage, 7));
    pool.Add(Explosion(MatchPools::BombExplosion, BombDamage, 8));
    pool.Add(Templates::Get("BulletHit"), 8);
}

void StockEffects(Pool& pool) {
    pool.Add(Templates::Get(MatchPools::HitSplash), 4);
    pool.Add(Template(MatchPools::DeathPuff, BuildDeathPuff), 2);
}

} // namespace gloomers
