/*
 * Turns an allowed trigger pull into a burst and gives each shot its effects. Fire checks the rate
 * and starts the burst, FireDone fires one shot and arranges the next, and Launch chooses between
 * a camera ray, a pooled rocket and a projectile by the kind of item. ApplyFireOnce takes the
 * round and adds recoil, sound and casing, once per shot or once per burst as the preset says.
 */
#include "shooter/weapons/Firearm.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "match/actors/CharacterStats.h"
#include "match/base/CacheComponent.h"
#include "match/base/ConstantString.h"
#include "match/driver/MatchPools.h"
#include "match/weapons/BulletRocket.h"
#include "shooter/hud/GamepadManager.h"
#include "shooter/hud/PauseMenu.h"
#include "shooter/player/CameraManager.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/util/ExtensionMethods.h"
#include "shooter/util/MathUtilities.h"
#include "shooter/weapons/FPSMotion.h"
#include "shooter/weapons/FirearmAttachmentsManager.h"
#include "shooter/weapons/Projectile.h"

namespace gloomers::Ferrox {
namespace {

// Both the delayed shot and its cancelling use this name.
const std::string BurstTimer = "FireDone";
constexpr float CasingSeconds = 5;
constexpr float SlowestEjection = 0.6f;
/// What each shot turns the gatling's barrel by: a physics step's share of a 100-degree blend at rate 10.
constexpr float BarrelDegreesPerShot = 100 * Time::FixedDelta * 10;

// The result may be empty, so callers test it before using it.
Ref<SceneObject> SpawnBullet(std::string_view name, Vec3 position) {
    return MatchPools::Spawn(ConstantString::BAZOOKA_BULLETS, name, position);
}

// The offset is added to the unit forward vector before normalizing, so it tilts the ray: 0.1 to
// the side is about 6 degrees. Without a main camera nothing is hit.
std::optional<RaycastHit> CastFromCamera(Vec3 offset, LayerMask layers) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    const Transform& eye = camera->GetTransform();
    return Physics::Raycast(eye.Position(), Math::Normalized(eye.Forward() + offset), Physics::Unlimited, layers);
}

} // namespace

void Firearm::Fire() {
    if (_muzzle)
        Fire(_muzzle->Forward());
}

void Firearm::Fire(Vec3 direction) {
    // An open pause menu holds back only the local player's gun; those of other actors go on
    // firing.
    if (Time::Now() <= fireTimer || (isLocallyMine() && PauseMenu::IsPaused()))
        return;
    // The unit's value divided by the rate is the pause in seconds, so doubling the rate halves
    // it. It is set before the recharging test, so a refused burst uses up the interval too.
    fireTimer = Time::Now() + static_cast<float>(preset->fireRateUnit) / preset->fireRate;

    if (preset->allowFireWhileRecharging || !IsRecharging()) {
        shots = 0;
        FireDone(direction);
        // The whole burst costs one round, taken after its first shot, or after all of them if
        // there is no delay.
        if (!preset->alwaysApplyFire)
            ApplyFireOnce();
    }
    if (const auto gamepad = GamepadManager::Instance()) {
        gamepad->BeginVibration(preset->gamepadVibrationAmountRight, preset->gamepadVibrationAmountLeft,
                                preset->gamepadVibrationDuration);
    }
}

void Firearm::FireDone(Vec3 direction) {
    // Drops a shot still pending from an earlier burst, so that two bursts don't run at once.
    CancelInvoke(BurstTimer);
    for (const Ref<ParticleSystem>& effect : VFX)
        if (effect && effect != rechargingVFX)
            effect->Play();
    if (preset->projectile)
        Launch(direction);
    else
        Log::Error("{}'s projectile field is null, the firearm will not fire assign it and try again.", preset->Name);

    // The round is paid for before the burst goes on, so that a burst never fires more than the magazine holds.
    if (preset->alwaysApplyFire)
        ApplyFireOnce();
    // With a count of 3, the first two shots go on and the third stops. An empty magazine ends the
    // burst early.
    if (++shots >= preset->shotCount || reserve <= 0)
        return;
    // Without a delay the shots follow by recursion within the same frame. Otherwise the timer
    // keeps the original direction, even if the gun has turned since.
    if (preset->shotDelay <= 0)
        FireDone(direction);
    else
        Invoke(BurstTimer, preset->shotDelay, [this, direction] { FireDone(direction); });
}

// The black hole and the hitscan guns aim from the camera and ignore the direction; the laser and
// the rockets follow it.
void Firearm::Launch(Vec3 direction) {
    switch (ItmType) {
    case ItemType::BlackHole:
        // If the ray hits nothing, no hole appears, but the round is spent all the same.
        if (const auto hit = CastFromCamera(Vec3{0}, hitLayerMask))
            SpawnBullet("Blackhole", hit->point);
        break;
    case ItemType::Lazer:
        CreateProjectile(preset->projectile, *this, *_muzzle, direction, preset->muzzleVelocity, preset->range,
                         projectilesRoot.Get());
        break;
    case ItemType::Grenade_Laucher:
        LaunchRocket("Grenadebullet", _muzzle->Position(), direction);
        break;
    case ItemType::Bazooka:
    case ItemType::Rocket_Launcher:
        // These launchers need spawnBullet to be set, while the grenade launcher starts from the
        // muzzle.
        LaunchRocket(ConstantString::ROCKET, spawnBullet->Position(), direction);
        break;
    case ItemType::Gatling:
        ShootGatling();
        break;
    default:
        ShootGun();
    }
}

void Firearm::LaunchRocket(std::string_view name, Vec3 position, Vec3 direction) {
    if (const auto rocket = SpawnBullet(name, position))
        CacheComponent<BulletRocket>::GetComponent(*rocket)->InitializeBullet(nullptr, direction, true);
}

void Firearm::ShootGatling() {
    // Only the direction of the remaining kick counts, not its strength. A kick of {0.01, 0, -0.3}
    // gives an x of about 0.03.
    const Vec3 kick = Math::Normalized(CurrentRecoilPosition);
    ShootGun({kick.x, kick.y, kick.x});
    if (spawnBullet)
        spawnBullet->Rotate({0, 0, BarrelDegreesPerShot});
}

void Firearm::ShootGun(Vec3 offset) {
    const auto hit = CastFromCamera(offset, hitLayerMask);
    if (!hit)
        return;
    // A kill may end the match and switch cameras.
    const Vec3 eye = Camera::Main()->GetTransform().Position();
    // Only objects with the monster tag take damage, but the spark below appears on whatever was
    // hit.
    if (const SceneObject& target = hit->collider->GetObject(); target.CompareTag(ConstantString::MONSTER_TAG)) {
        if (const auto victim = CacheComponent<CharacterStats>::GetComponent(target))
            victim->TakenDamage(preset->damage, Stat);
    }
    if (const auto spark = SpawnBullet("BulletHit", hit->point))
        spark->GetTransform().LookAt(eye);
}

// The attachment factors come from the source, but the shooter's velocity comes from this gun's
// own holder.
Ref<Projectile> Firearm::CreateProjectile(const Template& projectile, Firearm& source, const Transform& muzzle,
                                          Vec3 direction, float speed, float range, Transform* parent) {
    const auto shot = projectile.Instantiate(muzzle.Position(), muzzle.Rotation(), parent).GetComponent<Projectile>();
    shot->direction = direction;
    shot->shooterVelocity = HolderVelocity();
    shot->SetSource(source);
    shot->speed = speed * source.AttachmentFactor(&FirearmAttachmentsManager::muzzleVelocity);
    shot->range = range * source.AttachmentFactor(&FirearmAttachmentsManager::range);
    Projectiles.push_back(shot);
    return shot;
}

Vec3 Firearm::HolderVelocity() const {
    const bool hasBody = characterManager && characterManager->characterController;
    return hasBody ? characterManager->characterController->Velocity() : Vec3{0};
}

void Firearm::ApplyFireOnce() {
    if (preset->Use_Recoil)
        ApplyRecoil();
    --reserve;
    if (Animator)
        Animator->CrossFade("Fire", preset->fireTransition);
    // A shot breaks off a running reload, together with its timer, sounds and notice.
    CancelReload();
    if (characterManager && characterManager->cameraManager)
        characterManager->cameraManager->ShakeCameras(preset->cameraShake, preset->cameraShakeFadeOutTime);
    if (preset->Use_Audio && currentFireAudio)
        PlayFireSound();
    if (preset->rechargingType == RechargingType::GasPowerd)
        ThrowCasing();
}

void Firearm::PlayFireSound() {
    fireAudio.PlayOneShot(currentFireAudio);
    if (Motion && Motion->Use_Sprinting) {
        Motion->afterShotRelief = true;
        StartRoutine(Motion->ResetSprint(preset->afterShotReliefTime));
    }
    // The tail of the previous shot is cut, so tails don't pile up in fast fire.
    fireTailAudio.Stop();
    fireTailAudio.PlayOneShot(preset->fireTail);
}

void Firearm::ThrowCasing() {
    if (!preset->casing || !casingEjectionPort)
        return;
    // Placed under the shared root and not under the gun, so the casing doesn't move along with
    // it.
    SceneObject& casing =
        preset->casing.Instantiate(casingEjectionPort->Position(), casingEjectionPort->Rotation(), casingsRoot.Get());
    // The default velocity of 10 gives speeds from 6 to 10.
    const float speed = preset->ejectionVelocity * Random::Range(SlowestEjection, 1.0f);
    const Vec3 ejection = GetDirection(GetTransform(), preset->casingDirection) * speed;
    // The holder's velocity is added so that casings thrown on the run keep pace with the shooter.
    // The velocity change ignores the casing's mass.
    casing.GetComponent<RigidBody>()->AddForce(HolderVelocity() + ejection, ForceMode::VelocityChange);

    const auto turn = [this] { return MathUtilities::RandomWithin(preset->casingRotationFactor); };
    casing.GetTransform().Rotate({turn(), turn(), turn()});
    // The limited life keeps casings from piling up in long fights.
    Destroy(casing, CasingSeconds);
    if (rechargingVFX)
        rechargingVFX->Play();
}

} // namespace gloomers::Ferrox
