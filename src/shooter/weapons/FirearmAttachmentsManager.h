#pragma once

#include "engine/scene/Component.h"
#include "shooter/weapons/ItemType.h"
#include "shooter/weapons/attachments/AttachmentSlots.h"

#include <vector>

namespace gloomers::Ferrox {

class AttachementBehavior;
class Firearm;

/// Sits on each gun and gun pickup: its chosen attachments, and what the match needs to know of the gun.
class FirearmAttachmentsManager : public Component, public AttachmentSlots {
public:
    /// Picking it up costs no advertisement. Becomes true when the player owns the gun.
    bool NoAds = false;
    Ref<SceneObject> AdsIcon;
    int weaponId = 0; ///< In the gun catalogue.
    gloomers::ItemType ItemType = gloomers::ItemType::Hand;
    WeaponGen GenWeapon = WeaponGen::Hand;
    WeaponMainType Weapon_Main_Type = WeaponMainType::Pistol;
    /// The damage of an actor that has picked it up.
    float DamageDefault = 0;
    /// Shown in the empty hand in the infinite maze.
    Ref<SceneObject> Crowbar;
    /// Shown and hidden by the objectives.
    Ref<SceneObject> GasTank;

    // The factors that the chosen attachments make together.
    float damage() const;
    float spread() const;
    float fireRate() const;
    float range() const;
    float muzzleVelocity() const;
    float recoil() const;
    float visualRecoil() const;
    float aimSpeed() const;

    void CopyFrom(const AttachmentSlots& other) { static_cast<AttachmentSlots&>(*this) = other; }

    // The stock is not counted, stored or reset. Choices are stored in the preferences under the preset's name.
    int GetAttachmentsCount() const;
    void SaveAttachments() const;
    void LoadAttachments();
    void DeleteSavedAttachments() const;
    void ResetAttachments();

    // Each takes over what AttachmentSwitching has chosen for the slot.
    void SwitchSight() { SwitchSlot(&AttachmentSlots::sight); }
    void SwitchMuzzle() { SwitchSlot(&AttachmentSlots::muzzle); }
    void SwitchMagazine() { SwitchSlot(&AttachmentSlots::magazine); }
    void SwitchStock() { SwitchSlot(&AttachmentSlots::stock); }
    void SwitchLaser() { SwitchSlot(&AttachmentSlots::laser); }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    float Multiplier(float (AttachementBehavior::*factor)() const) const;
    void SwitchSlot(Slot slot);
    /// Calls `visit(key, slot)` for each stored slot, unless there is no preset to name the keys after.
    template <class Visit>
    void ForEachStoredSlot(Visit visit) const;

    Ref<Firearm> targetFirearm;
    std::vector<Ref<AttachementBehavior>> behaviors;
};

} // namespace gloomers::Ferrox
