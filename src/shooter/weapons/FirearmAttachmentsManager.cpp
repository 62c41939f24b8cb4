/*
 * Keeps a gun's chosen attachments, multiplies their effects into factors for the gun and stores
 * the choices in the preferences. The switching events copy a single slot from
 * AttachmentSwitching, and only while this component is enabled. Counting, saving, loading and
 * resetting all run over one table of slots. Copying and storing need the Firearm that OnStart
 * finds, so both do nothing before that or on an object without one.
 */
#include "shooter/weapons/FirearmAttachmentsManager.h"

#include "engine/storage/Preferences.h"
#include "match/data/DataManager.h"
#include "shooter/util/GameLink.h"
#include "shooter/weapons/Firearm.h"
#include "shooter/weapons/attachments/Attachment.h"
#include "shooter/weapons/attachments/AttachmentSwitching.h"

#include <algorithm>

namespace gloomers::Ferrox {
namespace {

// Ties the end of a preference key to a pointer to the member it stores, so that one loop can read
// or write any of the slots.
struct StoredSlot {
    const char* keySuffix;
    AttachmentSlots::Slot slot;
};

// A row added here is counted, saved, loaded and reset without further changes. The suffixes are
// part of the stored keys, so renaming one loses the choices saved under it.
constexpr StoredSlot StoredSlots[] = {{".sight", &AttachmentSlots::sight},
                                      {".muzzle", &AttachmentSlots::muzzle},
                                      {".magazine", &AttachmentSlots::magazine},
                                      {".laser", &AttachmentSlots::laser}};

} // namespace

void FirearmAttachmentsManager::OnCreate() {
    // Ownership can only turn the flag on; one that is already set stays set.
    if (const auto data = DataManager::Existing(); data && !NoAds)
        NoAds = data->playerModel.OwnsGun(weaponId);
    // Comes after the ownership check, because the icon is hidden once no advertisement is needed.
    if (AdsIcon)
        AdsIcon->SetActive(!NoAds);
    // The enum is qualified because the member ItemType hides its name in this class.
    if (Crowbar && ItemType == gloomers::ItemType::Hand && GameLink::Mode() == GameMod::InfinityMaze)
        Crowbar->SetActive(true);
}

void FirearmAttachmentsManager::OnStart() {
    targetFirearm = GetComponent<Firearm>();
    // Gathered once: attachments added below the gun later have no effect on the factors.
    behaviors = GetComponentsInChildren<AttachementBehavior>();
}

void FirearmAttachmentsManager::OnEnable() {
    auto& events = AttachmentSwitching::Events();
    events.OnSightSwitch.Add(this, &FirearmAttachmentsManager::SwitchSight);
    events.OnMuzzleSwitch.Add(this, &FirearmAttachmentsManager::SwitchMuzzle);
    events.OnMagazineSwitch.Add(this, &FirearmAttachmentsManager::SwitchMagazine);
    events.OnStockSwitch.Add(this, &FirearmAttachmentsManager::SwitchStock);
    events.OnLaserSwitch.Add(this, &FirearmAttachmentsManager::SwitchLaser);
}

void FirearmAttachmentsManager::OnDisable() {
    auto& events = AttachmentSwitching::Events();
    // Must name the same events as OnEnable, or a disabled gun would still react to the one left
    // out.
    for (Event<>* notice : {&events.OnSightSwitch, &events.OnMuzzleSwitch, &events.OnMagazineSwitch,
                            &events.OnStockSwitch, &events.OnLaserSwitch})
        notice->Remove(this);
}

// The same member pointer selects the slot on both sides, so a sight can only be copied to a
// sight.
void FirearmAttachmentsManager::SwitchSlot(Slot slot) {
    if (const auto switching = AttachmentSwitching::Instance(); switching && targetFirearm)
        this->*slot = *switching.*slot;
}

// Starts from 1, so a gun without attachments in use keeps its preset values. Two used ones with
// 0.9 and 1.2 give 1.08. Nothing is cached: each call asks every attachment again.
float FirearmAttachmentsManager::Multiplier(float (AttachementBehavior::*factor)() const) const {
    float product = 1;
    for (const Ref<AttachementBehavior>& behavior : behaviors)
        if (behavior && behavior->IsUsed())
            product *= (*behavior.*factor)();
    return product;
}

float FirearmAttachmentsManager::damage() const {
    return Multiplier(&AttachementBehavior::Damage);
}

float FirearmAttachmentsManager::spread() const {
    return Multiplier(&AttachementBehavior::Spread);
}

float FirearmAttachmentsManager::fireRate() const {
    return Multiplier(&AttachementBehavior::FireRate);
}

float FirearmAttachmentsManager::range() const {
    return Multiplier(&AttachementBehavior::Range);
}

float FirearmAttachmentsManager::muzzleVelocity() const {
    return Multiplier(&AttachementBehavior::MuzzleVelocity);
}

float FirearmAttachmentsManager::recoil() const {
    return Multiplier(&AttachementBehavior::Recoil);
}

float FirearmAttachmentsManager::visualRecoil() const {
    return Multiplier(&AttachementBehavior::VisualRecoil);
}

float FirearmAttachmentsManager::aimSpeed() const {
    return Multiplier(&AttachementBehavior::AimSpeed);
}

// A preset named "Rifle" gives the keys "Rifle.sight", "Rifle.muzzle" and so on. Presets with the
// same name therefore share their stored choices.
template <class Visit>
void FirearmAttachmentsManager::ForEachStoredSlot(Visit visit) const {
    if (!targetFirearm || !targetFirearm->preset)
        return;
    for (const StoredSlot& stored : StoredSlots)
        visit(targetFirearm->preset->Name + stored.keySuffix, stored.slot);
}

int FirearmAttachmentsManager::GetAttachmentsCount() const {
    const auto isFilled = [this](const StoredSlot& stored) { return !(this->*stored.slot).empty(); };
    return static_cast<int>(std::ranges::count_if(StoredSlots, isFilled));
}

// Empty slots are written too, so an attachment that was taken off does not come back on loading.
void FirearmAttachmentsManager::SaveAttachments() const {
    ForEachStoredSlot([this](const std::string& key, Slot slot) { Preferences::SetString(key, this->*slot); });
}

// Replaces the current choice in each stored slot, so unsaved changes are lost.
void FirearmAttachmentsManager::LoadAttachments() {
    ForEachStoredSlot([this](const std::string& key, Slot slot) { this->*slot = Preferences::GetString(key); });
}

// Leaves the attachments on the gun as they are.
void FirearmAttachmentsManager::DeleteSavedAttachments() const {
    ForEachStoredSlot([](const std::string& key, Slot) { Preferences::DeleteKey(key); });
}

// The slots are cleared straight from the table, so this works even without a preset; only the
// deletion needs one.
void FirearmAttachmentsManager::ResetAttachments() {
    for (const StoredSlot& stored : StoredSlots)
        (this->*stored.slot).clear();
    DeleteSavedAttachments();
}

} // namespace gloomers::Ferrox
