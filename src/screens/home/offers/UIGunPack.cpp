/*
 * Unlocks all guns of the pack within one data change, then closes the popup, tells the home
 * screen's listeners and opens the reward panel if the change was kept.
 */
#include "screens/home/offers/UIGunPack.h"

#include "engine/ui/Image.h"
#include "match/data/DataManager.h"
#include "match/data/PlayerDataChange.h"
#include "screens/home/UIHomeController.h"
#include "screens/tools/RewardedOffer.h"

#include <algorithm>

namespace gloomers {
namespace {

bool IsNew(const GunData* gun) {
    return !DataManager::Instance()->playerModel.OwnsGun(gun->Id);
}

} // namespace

bool UIGunPack::HasNewGun() const {
    return std::ranges::any_of(guns, IsNew);
}

void UIGunPack::OnWatchAds() {
    OfferForAd(*this, "Popup_weapon_pack", [this] { GrantPack(); });
}

void UIGunPack::GrantPack() {
    PlayerDataChange change; // The whole pack, or none of it.
    int position = 0;
    for (const GunData* gun : guns) {
        const Transform& row = rewardItems->guns->GetChild(position++);
        // Ownership has to be read before the unlock below. The row counter also advances for
        // owned guns, so with only the second of three owned, rows 0 and 2 show.
        row.GetObject().SetActive(IsNew(gun));
        row.GetChild(1).GetComponent<Image>()->sprite = gun->GunThumb;
        DataManager::Instance()->UnlockGunByAdsImediately(gun->Id);
    }
    const bool kept = change.Commit();
    GetObject().SetActive(false);
    // Raised after the commit, so listeners read the settled ownership.
    UIHomeController::Instance()->OnUnlockWeapon.Raise();
    rewardItems->GetObject().SetActive(kept);
}

} // namespace gloomers
