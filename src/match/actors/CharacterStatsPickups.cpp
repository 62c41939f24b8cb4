// What an actor picks up by walking into it, and the player's bomb throw.
#include "match/actors/CharacterStats.h"

#include "ads/game/AdsManager.h"
#include "ads/game/HandleFireBase.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "match/actors/BuffItemController.h"
#include "match/actors/PickUpItem.h"
#include "match/actors/PickupClaim.h"
#include "match/base/CacheComponent.h"
#include "match/base/ConstantString.h"
#include "match/driver/GameManager.h"
#include "match/driver/MatchPools.h"
#include "screens/match/UIController.h"
#include "shooter/inventory/InteractablesManager.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/weapons/AmmoRules.h"
#include "shooter/weapons/Firearm.h"
#include "shooter/weapons/FirearmAttachmentsManager.h"

namespace gloomers {
namespace {

using Vandor::GameManager;

constexpr float BotSniperDamage = 15;
constexpr float BotArmorSeconds = 15;
constexpr float BombThrowSeconds = 1.1f;
const std::string WeaponPlacement = "pickup_weapon_ads_ingame";

using BuffEffect = void (BuffItemController::*)(CharacterStats&);

// Passes the buff's effect to the ads manager as a callback. `effect` points to a member function
// of the buff, so one helper serves both armour and jetpack.
void GrantAfterAd(BuffItemController& buff, BuffEffect effect, CharacterStats& taker, const std::string& placement) {
    // The claim is made now, before the ad, to record where the buff lies at the moment of the
    // touch. The taker is checked again in the callback, since it may be gone by then.
    const auto grant = [buff = Ref(buff), effect, taker = Ref(taker), claim = PickupClaim(buff.GetObject())] {
        if (taker && claim.IsStillThere())
            (*buff.*effect)(*taker);
    };
    AdsManager::Instance()->ShowRewarded(grant, placement);
}

void ShowLastItem(Ferrox::Inventory& inventory, bool shown) {
    if (!inventory.items.empty())
        inventory.items.back()->GetObject().SetActive(shown);
}

} // namespace

void CharacterStats::OnTriggerEnter(Collider& other) {
    SceneObject& touched = other.GetObject();
    // Somebody else may have taken it earlier in the same physics step.
    if (!touched.IsActiveInHierarchy())
        return;
    if (touched.CompareTag(ConstantString::WEAPON_TAG) || touched.CompareTag(ConstantString::HEAVYWEAPON_TAG))
        TouchWeapon(touched);
    else if (touched.CompareTag(ConstantString::BUFFITEM_TAG))
        TouchBuff(*CacheComponent<BuffItemController>::GetComponent(touched));
    else if (touched.CompareTag(ConstantString::FINALPOS))
        TouchFinalPos();
}

void CharacterStats::TouchWeapon(SceneObject& pickup) {
    // The tag also stops a player on the monster side, who is no gloomer by type.
    if (IsGloomer() || CompareTag(ConstantString::MONSTER_TAG))
        return;
    auto& gun = *CacheComponent<Ferrox::FirearmAttachmentsManager>::GetComponent(pickup);
    if (IsPlayer()) {
        hand->HasWeapon = true;
        PickUpSameGun(gun);
    } else if (type == CharacterType::AIHuman) {
        // A heavy weapon leaves the bot's gun and damage as they were, but still goes back to the
        // pool below.
        if (pickup.CompareTag(ConstantString::WEAPON_TAG)) {
            hand->HasWeapon = true;
            Damage = gun.ItemType == ItemType::Sniper_1_AWM ? BotSniperDamage : gun.DamageDefault;
            hand->LoadGunPickUp(pickup.Name(), gun.GenWeapon);
        }
        CurrentTarget = nullptr;
        MatchPools::Return(ConstantString::POOLPICKUP, pickup);
    }
}

// The manager supplies the object to interact with; `gun` decides the icon, the damage and whether
// an ad comes first. Damage changes together with the pickup itself, so a gun that needs an ad
// leaves the old value in place until `TakeGunAfterAd`.
void CharacterStats::PickUpSameGun(Ferrox::FirearmAttachmentsManager& gun) {
    gunIconChangeUI.Raise(gun.Weapon_Main_Type);
    const Ref<Ferrox::IInteractable> interactable = interactablesManager->GetInteractable();
    if (!interactable)
        return;
    UIController::Ins().ReloadTxt->SetActive(false);
    if (gun.NoAds) {
        interactable->Interact(*interactablesManager);
        Damage = gun.DamageDefault;
        return;
    }
    // Damage and id are copied now, because the pooled gun may already lie elsewhere as another
    // pickup when the callback runs.
    const auto watched = [self = Ref(this), interactable, claim = PickupClaim(gun.GetObject()),
                          damage = gun.DamageDefault, id = gun.weaponId] {
        // If the actor is gone, no gun is taken, but the event below is still logged.
        if (self)
            self->StartRoutine(self->TakeGunAfterAd(interactable, claim, damage));
        HandleFireBase::Instance()->LogEventWithParameterString(WeaponPlacement, "item_id", std::to_string(id));
    };
    AdsManager::Instance()->ShowRewarded(watched, WeaponPlacement);
}

Routine CharacterStats::TakeGunAfterAd(Ref<Ferrox::IInteractable> interactable, PickupClaim claim, float damage) {
    // Two frames with an empty inventory, three otherwise. The claim is tested after them, so a
    // gun taken during the ad or during this wait is not handed out again.
    const int framesToSettle = playerInvent->items.empty() ? 2 : 3;
    for (int frame = 0; frame < framesToSettle; ++frame)
        co_await EndOfFrame{};
    if (!claim.IsStillThere())
        co_return;
    interactable->Interact(*interactablesManager);
    Damage = damage;
    // The finger that held the stick was lifted while the ad covered it.
    if (flStick)
        flStick->Recenter();
}

void CharacterStats::TouchBuff(BuffItemController& buff) {
    if (IsGloomer())
        return;
    if (!IsPlayer()) {
        // Bots take armour at once and without an ad; any other buff has no effect on them.
        if (buff.Type == ItemType::Armor)
            buff.BuffArmor(*this);
        return;
    }
    if (buff.Type == ItemType::Armor) {
        GrantAfterAd(buff, &BuffItemController::BuffArmor, *this, "pickup_shield_ingame");
    } else if (buff.Type == ItemType::Bullet) {
        PickUpBullet(buff);
    } else if (buff.Type == ItemType::JetPack) {
        // Only a jetpack in the Maze that is not marked free needs an ad. A free one there, or any
        // in another mode, is put on at once.
        if (GameManager::Ins().Mod == GameMod::Maze && !buff.isFree)
            GrantAfterAd(buff, &BuffItemController::EquipJetPack, *this, "pickup_jetpack_ingame");
        else
            buff.EquipJetPack(*this);
    }
}

void CharacterStats::TouchFinalPos() {
    if (IsPlayer())
        ReachTarget = true;
    else if (type == CharacterType::AIHuman)
        MatchPools::Return(ConstantString::POOLNAME, GetObject());
}

void CharacterStats::PickUpBullet(BuffItemController& buff) {
    if (playerInvent->items.empty())
        return;
    // The last item gets the rounds here, while `AddBulletRewards` fills the first. For bare
    // hands, or an item that is no firearm, `AddBullet` is not called.
    const auto gun = playerInvent->items.back().As<Ferrox::Firearm>();
    if (gun && gun->ItmType != ItemType::Hand)
        buff.AddBullet(*interactablesManager, gun->AmmoProfile->data, AmmoRules::PickupRounds(gun->ItmType));
}

void CharacterStats::AddBulletRewards() {
    if (playerInvent->items.empty())
        return;
    if (const auto gun = playerInvent->items.front().As<Ferrox::Firearm>()) {
        const int rounds = AmmoRules::RewardRounds(gun->ItmType, GameManager::Ins().Mod, gun->AmmoProfile->amount);
        playerInvent->AddAmmunition(gun->AmmoProfile->data, rounds);
    }
}

void CharacterStats::EquipWeaponDefault() {
    hand->HasWeapon = true;
    hand->LoadGunPickUp(ConstantString::NAMEGUNS.front(), WeaponGen::ShortGun);
}

void CharacterStats::RestartArmorTimer() {
    // Without this the older timer would end the new armour: started at second 0 and again at
    // second 10, it would go at 15 instead of 25.
    StopRoutine(armorBuffCor);
    armorBuffCor = StartRoutine(WearOffArmor());
}

Routine CharacterStats::WearOffArmor() {
    co_await Seconds{BotArmorSeconds};
    ArmorBuff = false;
}

void CharacterStats::OnThrowBomb() {
    StartRoutine(ThrowBomb());
}

Routine CharacterStats::ThrowBomb() {
    // The last item is hidden for the 1.1 seconds in which the arm shows. With an empty inventory
    // only the arm is switched.
    ShowLastItem(*playerInvent, false);
    bombThrower->SetActive(true);
    co_await Seconds{BombThrowSeconds};
    ShowLastItem(*playerInvent, true);
    bombThrower->SetActive(false);
}

} // namespace gloomers
