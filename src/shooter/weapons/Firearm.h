#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Layers.h"
#include "match/base/IngameEvent.h"
#include "match/base/QVEventManager.h"
#include "shooter/audio/Audio.h"
#include "shooter/weapons/FirearmData.h"
#include "shooter/weapons/ItemType.h"
#include "shooter/weapons/Weapon.h"

#include <memory>
#include <vector>

namespace gloomers {
class ParticleSystem;
} // namespace gloomers

namespace gloomers::Ferrox {

class Controls;
class FirearmAttachmentsManager;
class ItemInput;
class WeaponHUD;

struct FirearmEvents {
    Event<> OnFire; ///< In every frame in which the trigger is held on a loaded gun.
    Event<> OnReload;
    Event<> OnFireModeChange;
};

/// A gun. Its sources are split by subject: set-up and input, FirearmShots, FirearmReload and FirearmRecoil.
class Firearm : public Weapon, public TessalyV01::QVEventListener<IngameEvent> {
public:
    static constexpr float ReloadSeconds = 3;

    /// The empty hand takes no input and does no work.
    ItemType ItmType = ItemType::Hand;
    std::shared_ptr<const FirearmData> preset;
    /// These two are the gun's own transform unless they are set.
    Ref<Transform> _muzzle;
    Ref<Transform> casingEjectionPort;
    Ref<Transform> RecoilTranform;
    /// Where rockets start; the barrel that the gatling spins.
    Ref<Transform> spawnBullet;
    Ref<ParticleSystem> rechargingVFX;
    bool m_HUD = true;
    LayerMask hitLayerMask = Layers::All;
    FirearmEvents events;

    AmmoStock AmmoProfile;
    Ref<WeaponHUD> HUD;
    Ref<FirearmAttachmentsManager> attachmentsManager;
    /// The attacker of every hit. Empty in a scene without a player's stats.
    Ref<CharacterStats> Stat;
    int reserve = 0; ///< Rounds in the magazine.
    // Attachments overwrite these three.
    int magazineCapacity = 0;
    std::vector<Ref<ParticleSystem>> VFX;
    SharedAudioProfile currentFireAudio;

    FireMode currentSelectiveFireMode = FireMode::Auto;
    bool IsFiring = false;
    bool IsReloading = false;
    float currentSpray = 0;
    /// The kicks that the model's pose follows. They die away within a few physics steps.
    Vec3 CurrentRecoilRotation{0};
    Vec3 CurrentRecoilPosition{0};

    /// Fires one burst along the muzzle, if the rate allows it.
    void Fire();
    void Fire(Vec3 direction);
    /// A hitscan shot from the main camera.
    void ShootGun(Vec3 offset = Vec3{0});
    Ref<Projectile> CreateProjectile(const Template& projectile, Firearm& source, const Transform& muzzle,
                                     Vec3 direction, float speed, float range, Transform* parent);
    void ThrowCasing();
    void ApplyRecoil();
    /// `direction` as the hip or the aim pattern would scatter it.
    Vec3 FireDirection(Vec3 direction) const;

    void Reload();
    /// One step of a scripted reload.
    void ApplyReloadOnce(int amount);
    void CancelReload();
    void ResetReload() { IsReloading = false; }
    void ResetStates() { ResetReload(); }

    /// The mode that the trigger follows now: never Selective.
    FireMode CurrentFireMode() const;
    bool IsAiming() const;
    bool IsRecharging() const;
    float GetReservePercentage() const;
    float FiringAmount() const;
    /// One of the attachments' factors; 1 for a gun without a manager.
    float AttachmentFactor(float (FirearmAttachmentsManager::*stat)() const) const;
    /// Whether the player holds it.
    bool isLocallyMine() const;

    void OnQVEvent(IngameEvent event) override;

    void OnCreate() override { Setup(); }
    void OnEnable() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Setup();
    void ListenToTrigger();
    void CreateHud();
    void TakeSprayPatterns();
    void FillStock();
    void EquipAudio();
    void ResetHolderSpeed() const;
    void UpdateInput();
    void UpdateTrigger();
    void UpdateAnimator();
    bool IsHolderSprinting() const;

    void FireDone(Vec3 direction);
    void Launch(Vec3 direction);
    void LaunchRocket(std::string_view name, Vec3 position, Vec3 direction);
    void ShootGatling();
    void ApplyFireOnce();
    void PlayFireSound();
    Vec3 HolderVelocity() const;

    void StartReload();
    void ApplyReload();
    void StopReloadSounds();

    void UpdateRecoil();
    void UpdateSpray();
    void UpdateCrosshair();

    std::shared_ptr<Controls> controls;
    Ref<ItemInput> inputManager;
    Ref<Transform> projectilesRoot;
    Ref<Transform> casingsRoot;
    bool fireInput = false;
    float fireTimer = 0; ///< The game time up to which no burst may start.
    int shots = 0;       ///< Of the current burst.
    float TacticalSprintAmount = 0;

    SprayPattern sprayPattern;
    SprayPattern aimSprayPattern;
    Vec3 defaultRecoilPosition{0};
    Vec3 RecoilRotationOutput{0};

    Audio fireAudio;
    Audio fireTailAudio;
    Audio reloadAudio;
    Audio reloadEmptyAudio;
};

} // namespace gloomers::Ferrox
