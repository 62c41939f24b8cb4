/*
 * Connects a gun to its holder's input, stock, HUD and animator, and drives it frame by frame.
 * Setup subscribes Fire and StartReload to the gun's own events. OnUpdate then turns the trigger
 * into IsFiring, limits the magazine and raises OnFire, while Fire itself decides whether the rate
 * allows a burst. The physics step lets the recoil settle. Nearly all of this reads the preset, so
 * the entry points check for it before they call the helpers, which don't check again.
 */
#include "shooter/weapons/Firearm.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "match/actors/CharacterStats.h"
#include "shooter/damage/Actor.h"
#include "shooter/hud/PauseMenu.h"
#include "shooter/hud/WeaponHUD.h"
#include "shooter/input/CharacterInput.h"
#include "shooter/input/Controls.h"
#include "shooter/input/ItemInput.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/player/ICharacterController.h"
#include "shooter/util/GameLink.h"
#include "shooter/weapons/AmmoRules.h"
#include "shooter/weapons/FPSMotion.h"
#include "shooter/weapons/FirearmAttachmentsManager.h"

#include <algorithm>

namespace gloomers::Ferrox {
namespace {

// The stock of a gun for which FillStock found no ammunition.
constexpr int FallbackRounds = 100;
constexpr float FiringDecayRate = 10;
// Factors on the motion's sprint rate.
constexpr float SprintBlendIn = 1 / 1.3f;
constexpr float SprintBlendOut = 5;

// The lookup by name lets guns share one root: the first creates it and later ones find it.
Transform& FindOrCreateRoot(const std::string& name) {
    const Ref<SceneObject> existing = FindObject(name);
    return (existing ? *existing : SceneObject::Create(name)).GetTransform();
}

} // namespace

void Firearm::Setup() {
    // This comes before the preset check, so the controls exist for the empty hand too.
    ListenToTrigger();
    // Fire is overloaded, so a lambda picks the version without a direction.
    events.OnFire.Add(this, [this] { Fire(); });
    events.OnReload.Add(this, &Firearm::StartReload);
    characterManager = GetComponentInParent<CharacterManager>();
    attachmentsManager = GetComponent<FirearmAttachmentsManager>();
    inputManager = GetComponent<ItemInput>();
    projectilesRoot = FindOrCreateRoot("Projectiles");
    casingsRoot = FindOrCreateRoot("Casings");
    // The empty hand may lack a preset, so only other items log an error. Everything below reads
    // the preset.
    if (!preset) {
        if (ItmType != ItemType::Hand)
            Log::Error("Firearm is not setup due to null reference exception");
        return;
    }

    Name = preset->Name;
    Replacement = preset->replacement;
    FindCompanions();
    VFX = GetComponentsInChildren<ParticleSystem>();
    if (Motion)
        Motion->firearm = this;
    CreateHud();
    // The gun listens before it asks, so that an answer sent at once still reaches OnQVEvent.
    TessalyV01::EventRegister::QVEventStartListening<IngameEvent>(*this);
    IngameEvent::RequestCharacterStat();
}

void Firearm::ListenToTrigger() {
    controls = std::make_shared<Controls>();
    controls->Firearm.Enable();
    // A press only sets the flag in automatic mode; UpdateTrigger polls the semi-automatic one.
    // The preset is tested first because CurrentFireMode reads it.
    controls->Firearm.Fire.performed.Add(this, [this](auto&&) {
        if (ItmType != ItemType::Hand && preset && CurrentFireMode() == FireMode::Auto)
            fireInput = true;
    });
    // The release clears the flag in either mode. Without it an automatic gun would go on firing
    // until it was empty.
    controls->Firearm.Fire.canceled.Add(this, [this](auto&&) { fireInput = false; });
}

void Firearm::CreateHud() {
    if (!m_HUD || !preset->canves)
        return;
    HUD = preset->canves.Instantiate(&GetTransform()).GetComponent<WeaponHUD>();
    HUD->target = this;
    HUD->_ammoCount = true;
    HUD->defaultCrosshair = preset->crosshair;
}

// Keeps the holder's stats, which ShootGun passes on with its damage. Other events are ignored.
void Firearm::OnQVEvent(IngameEvent event) {
    if (event.EventType == IngameEventType::SetCharacterStat)
        Stat = event.E_CharacterStat;
}

// OnDisable destroys the audio sources, so the profiles are equipped anew each time the gun is
// enabled.
void Firearm::OnEnable() {
    IsReloading = false;
    if (preset)
        EquipAudio();
}

void Firearm::EquipAudio() {
    const auto equip = [this](Audio& player, const SharedAudioProfile& profile) {
        if (profile)
            player.Equip(GetObject(), profile);
    };
    fireAudio.target = GetObject(); // A muzzle may bring a sound where the preset has none.
    equip(fireAudio, preset->fire);
    equip(fireTailAudio, preset->fireTail);
    equip(reloadAudio, preset->reloadAudio);
    equip(reloadEmptyAudio, preset->reloadEmptyAudio);
}

void Firearm::OnStart() {
    // Picks up a parent that the gun was given after Setup.
    characterManager = GetComponentInParent<CharacterManager>();
    // UpdateRecoil lets the model return to this position, so it must be read before a kick has
    // moved the transform.
    if (RecoilTranform)
        defaultRecoilPosition = RecoilTranform->LocalPosition();
    if (!preset)
        return;

    TakeSprayPatterns();
    reserve = preset->reserve;
    magazineCapacity = preset->magazineCapacity;
    if (!_muzzle)
        _muzzle = GetTransform();
    if (!casingEjectionPort)
        casingEjectionPort = GetTransform();
    IsReloading = false;
    FillStock();
    currentFireAudio = preset->fire;
}

// Takes the stock for the preset's ammunition from the inventory and overwrites its amount with
// the starting rounds for this item and game mode. Without an inventory or a match the stock stays
// empty, and OnUpdate supplies the fallback.
void Firearm::FillStock() {
    AmmoProfile = Inventory ? Inventory->FindAmmunition(preset->ammoType) : nullptr;
    if (!AmmoProfile)
        return;
    AmmoProfile->amount = AmmoRules::StartingRounds(ItmType, GameLink::Mode());
    GameLink::ShowStartingRounds(ItmType == ItemType::Hand ? 0 : AmmoProfile->amount);
}

void Firearm::OnFixedUpdate() {
    if (!preset)
        return;
    UpdateRecoil();
    for (Audio* player : {&fireTailAudio, &reloadAudio, &reloadEmptyAudio})
        if (player->audioProfile)
            player->UpdatePitch();
}

// The order matters: input settles IsFiring, which UpdateSpray reads, and the magazine is limited
// before it is tested for firing.
void Firearm::OnUpdate() {
    if (ItmType == ItemType::Hand)
        return;
    if (!preset) {
        Log::Error("Firearm on {} has no preset. Firearm wouldn't function please stop play mode and assign preset in "
                   "order to function correctly.",
                   GetObject().Name());
        return;
    }
    // Everything below, and a reload, reads the stock without checking it.
    if (!AmmoProfile)
        AmmoProfile = Ferrox::AmmoProfile::Fallback(FallbackRounds);

    if (GameLink::AreWeaponsHalted())
        IsFiring = false; // Or a trigger held as the match ends would empty the magazine behind the result screen.
    else if (inputManager)
        UpdateInput();
    // Also ends a scripted reload in the frame after its last step has used up the stock.
    if (AmmoProfile->amount <= 0)
        CancelReload();
    UpdateSpray();
    // ApplyReloadOnce adds rounds without a limit, and a change of attachment may shrink the
    // magazine. With a capacity of 30, 31 rounds become 30, and the surplus does not return to the
    // stock.
    reserve = std::max(0, std::min(reserve, magazineCapacity));
    if (shots >= preset->shotCount)
        shots = 0;
    // Raised anew in each frame while firing; Fire drops the calls that come too early.
    if (reserve > 0 && IsFiring && !PauseMenu::IsPaused())
        events.OnFire.Raise();

    if (Animator)
        UpdateAnimator();
    if (HUD) {
        HUD->UpdateUI();
        UpdateCrosshair();
    }
}

// Needs the input manager, which OnUpdate checks.
void Firearm::UpdateInput() {
    // UpdateTrigger runs further down, so the motion receives the IsFiring of the previous frame.
    if (Motion) {
        Motion->IsReloading = IsReloading;
        Motion->IsFiring = IsFiring;
        Motion->IsRecharging = IsRecharging();
    }
    if (inputManager->dropInput && preset->replacement)
        Drop();
    // Pulling the trigger on an empty magazine reloads. A semi-automatic press is stored by
    // UpdateTrigger, so its reload starts one frame later. The last test keeps a held trigger from
    // restarting the reload.
    if (fireInput && reserve <= 0 && AmmoProfile->amount > 0 && !IsReloading)
        Reload();
    if (preset->Use_Fire)
        UpdateTrigger();
    if (Motion)
        Motion->CountDownToLowering(IsFiring || IsHolderSprinting() || IsReloading, preset->lowerdDelay);
}

void Firearm::UpdateTrigger() {
    if (preset->fireMode == FireMode::Selective && inputManager->fireModeSwitchInput) {
        currentSelectiveFireMode = currentSelectiveFireMode == FireMode::Auto ? FireMode::SemiAuto : FireMode::Auto;
        events.OnFireModeChange.Raise();
    }
    // True only in the frame of the press, so a held trigger fires once. A press that comes before
    // the rate allows a shot is lost, not queued.
    if (CurrentFireMode() == FireMode::SemiAuto)
        fireInput = controls->Firearm.Fire.WasPerformedThisFrame();
    // An empty gun is not firing, but fireInput keeps its value, because the automatic reload
    // depends on it.
    IsFiring = fireInput && reserve > 0;
}

void Firearm::UpdateAnimator() {
    Animator->SetBool("Is Reloading", IsReloading);
    Animator->SetInteger("Ammo", reserve);
    if (!Motion)
        return;
    // Aiming or firing takes the gun out of its sprint pose even while the holder keeps running.
    const bool free = !IsAiming() && !IsFiring && characterManager && characterManager->character;
    const float wanted = free ? characterManager->character->TacticalSprintAmount() : 0;
    // The pose is left faster than it is taken up. With a sprint speed of 10 and a frame of 0.01
    // s, a step covers about 0.08 of the way in, but 0.5 of the way out.
    const float rate = Motion->sprintSpeed * (wanted > 0 ? SprintBlendIn : SprintBlendOut);
    TacticalSprintAmount = Math::Lerp(TacticalSprintAmount, wanted, Time::Delta() * rate);
    Animator->SetFloat("ADS Amount", Motion->ADSAmount);
    Animator->SetFloat("Sprint Amount", TacticalSprintAmount);
}

void Firearm::OnDisable() {
    // This stops the reload sounds, so it must come before their sources are destroyed. It also
    // keeps the timer from filling a gun that was put away.
    CancelReload();
    ResetHolderSpeed();
    for (Audio* player : {&fireAudio, &fireTailAudio, &reloadAudio, &reloadEmptyAudio})
        if (const Ref<AudioSource> source = std::exchange(player->audioSource, nullptr))
            Destroy(*source);
}

void Firearm::OnDestroy() {
    ResetHolderSpeed();
    TessalyV01::EventRegister::QVEventStopListening<IngameEvent>(*this);
}

// Goes through the inventory's manager, not the gun's own, and does nothing if a link of the chain
// is empty.
void Firearm::ResetHolderSpeed() const {
    if (Inventory && Inventory->characterManager && Inventory->characterManager->character)
        Inventory->characterManager->character->ResetSpeed();
}

Weapon::FireMode Firearm::CurrentFireMode() const {
    return preset->fireMode == FireMode::Selective ? currentSelectiveFireMode : preset->fireMode;
}

bool Firearm::IsAiming() const {
    return inputManager && inputManager->aimInput;
}

// Read from the animator's current state, not from a flag, so a gun without an animator is never
// recharging.
bool Firearm::IsRecharging() const {
    return Animator && Animator->IsInState(preset->rechargingStateName);
}

bool Firearm::IsHolderSprinting() const {
    return characterManager && characterManager->characterInput && characterManager->characterInput->sprintInput;
}

// From 0 to 1: 15 rounds of 30 give 0.5. The test avoids a division by zero before the capacity is
// set.
float Firearm::GetReservePercentage() const {
    return magazineCapacity > 0 ? static_cast<float>(reserve) / static_cast<float>(magazineCapacity) : 0;
}

float Firearm::FiringAmount() const {
    return IsFiring ? 1 : 1 - Math::Clamp01(Time::Delta() * FiringDecayRate);
}

float Firearm::AttachmentFactor(float (FirearmAttachmentsManager::*stat)() const) const {
    return attachmentsManager ? (*attachmentsManager.*stat)() : 1;
}

bool Firearm::isLocallyMine() const {
    return Actor && Actor->isLocallyMine();
}

} // namespace gloomers::Ferrox
