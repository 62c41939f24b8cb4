/*
 * Runs a countdown that shrinks the button, swaps the gun when that tween completes and then grows
 * the button back. Enabling the button and the home screen's unlock event both go through
 * RefreshOffer, which drops owned guns before it redraws. A reward also ends there, so a gun that
 * has just been earned leaves the cycle at once.
 */
#include "screens/home/offers/AdsWeaponButton.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "match/data/DataManager.h"
#include "match/data/PlayerDataChange.h"
#include "screens/home/ItemEvent.h"
#include "screens/home/UIHomeController.h"
#include "screens/tools/RewardedOffer.h"

namespace gloomers {
namespace {

constexpr float ScaleSeconds = 0.5f;

bool IsOwned(const GunData* gun) {
    return DataManager::Instance()->playerModel.OwnsGun(gun->Id);
}

} // namespace

void AdsWeaponButton::OnStart() {
    UIHomeController::Instance()->OnUnlockWeapon.Add(this, &AdsWeaponButton::RefreshOffer);
}

void AdsWeaponButton::OnUpdate() {
    interval -= Time::Delta();
    if (interval < 0) {
        interval = SecondsPerGun;
        Tweens::Scale(*tweenTransform, Vec3(0), ScaleSeconds).OnComplete([this] { OfferNextGun(); });
    }
}

void AdsWeaponButton::OnDisable() {
    if (!World::Current().IsTearingDown())
        Tweens::CompleteAll();
}

void AdsWeaponButton::OfferNextGun() {
    // With three candidates the index runs 0, 1, 2, 0. An empty list gives 0 as well, for which
    // OfferedGun returns null.
    gunIndex = gunIndex + 1 < gunDatats.size() ? gunIndex + 1 : 0;
    SetUpGun();
    Tweens::Scale(*tweenTransform, Vec3(1), ScaleSeconds);
}

void AdsWeaponButton::RefreshOffer() {
    CheckAvailable();
    SetUpGun();
}

void AdsWeaponButton::CheckAvailable() {
    // Later guns move down when one is erased, so an unchanged index may now name the next gun.
    // Only an index past the new end, such as 2 with two guns left, goes back to 0.
    std::erase_if(gunDatats, IsOwned);
    if (gunDatats.empty())
        GetObject().SetActive(false);
    else if (gunIndex >= gunDatats.size())
        gunIndex = 0;
}

void AdsWeaponButton::SetUpGun() {
    if (const GunData* gun = OfferedGun()) {
        gunImage->sprite = gun->GunImg;
        gunUnlocked = IsOwned(gun);
        unlock->SetActive(!gunUnlocked);
        adsButton->SetActive(!gunUnlocked);
    }
}

void AdsWeaponButton::OnUnlockGun() {
    // The button goes on cycling behind the ad: the reward is for the gun that was shown at the press.
    if (const GunData* gun = OfferedGun(); gun && !gunUnlocked)
        OfferForAd(*this, "Popup_newWeapon_img", [this, gun] { Reward(*gun); });
}

void AdsWeaponButton::Reward(const GunData& gun) {
    interval = SecondsPerGun;
    // Opened before the unlock so that Commit covers it; the reward panel is shown only when
    // Commit returns true.
    PlayerDataChange change;
    DataManager::Instance()->UnlockGunByAds(gun.Id);
    const bool kept = change.Commit();
    LogItemEvent("skin_weapon_ads_shop", gun.Id);
    rewardGunImage->sprite = gun.GunImg;
    rewardGO->SetActive(kept);
    RefreshOffer();
}

} // namespace gloomers
