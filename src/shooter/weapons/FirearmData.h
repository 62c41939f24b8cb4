#pragma once

#include "engine/scene/Template.h"
#include "shooter/audio/Audio.h"
#include "shooter/inventory/AmmoProfile.h"
#include "shooter/util/Vector3Direction.h"
#include "shooter/weapons/SprayPattern.h"
#include "shooter/weapons/Weapon.h"

#include <optional>
#include <string>

namespace gloomers::Ferrox {

/// A gun's preset. Times are in seconds, angles in degrees and lengths in metres.
struct FirearmData {
    std::string Name;
    /// Without a pickup to stand for it, the gun cannot be dropped.
    Template replacement;
    Template canves; ///< The weapon HUD.
    Template crosshair;
    /// Every gun needs one in order to fire, though only the laser lets it fly.
    Template projectile;
    Template casing;

    bool Use_Fire = false;
    Weapon::FireMode fireMode = Weapon::FireMode::Auto;
    float fireRate = 833;
    Weapon::FireRateUnit fireRateUnit = Weapon::FireRateUnit::RoundPerMinute;
    float muzzleVelocity = 250;
    float impactForce = 10;
    float damage = 20;
    float range = 300;
    /// Shots in a burst, and the time between them.
    int shotCount = 1;
    float shotDelay = 0;
    /// Each shot of a burst costs a round, kicks and sounds; otherwise the whole burst does so once.
    bool alwaysApplyFire = false;
    std::optional<SprayPattern> sprayPattern;
    std::optional<SprayPattern> aimSprayPattern;
    float fireTransition = 0.1f; ///< The cross-fade to the state "Fire".
    float lowerdDelay = 10;
    float afterShotReliefTime = 0.2f;

    Weapon::RechargingType rechargingType = Weapon::RechargingType::GasPowerd;
    std::string rechargingStateName = "Recharging";
    bool allowFireWhileRecharging = false;
    Vector3Direction casingDirection = Vector3Direction::right;
    float ejectionVelocity = 10;
    float casingRotationFactor = 25;

    AmmoKind ammoType;
    int magazineCapacity = 30;
    int reserve = 0; ///< Rounds in the magazine at the start.
    Weapon::ReloadType reloadMethod = Weapon::ReloadType::Default;

    bool Use_Recoil = false;
    float recoilPositionRoughness = 10;
    float recoilRotationRoughness = 10;
    float horizontalRecoil = 0.7f;
    float verticalRecoil = 0.1f;
    float cameraRecoil = 1;
    Vec3 staticRecoilRotation{-1, 2, -10};
    /// x is added as it is; y and z bound a random turn either way.
    Vec3 RecoilRotation{-15, 25, 15};
    Vec3 RecoilRotation_Aim{-1, 3, 3};
    /// z is added as it is; x and y bound a random shift either way.
    Vec3 RecoilKickBack{0.01f, 0.01f, -0.3f};
    Vec3 RecoilKickBack_Aim{-0.01f, 0.01f, 0.2f};
    float cameraShake = 0.1f;
    float cameraShakeFadeOutTime = 0.1f;
    float gamepadVibrationAmountRight = 1;
    float gamepadVibrationAmountLeft = 1;
    float gamepadVibrationDuration = 0.1f;

    bool Use_Audio = false;
    SharedAudioProfile fire;
    SharedAudioProfile fireTail;
    SharedAudioProfile reloadAudio;
    SharedAudioProfile reloadEmptyAudio;
};

} // namespace gloomers::Ferrox
