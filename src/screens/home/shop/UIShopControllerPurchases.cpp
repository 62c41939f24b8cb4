/*
 * Handles the buy buttons for guns, human skins and gloomers. Each handler plays the click and
 * then branches on the `ArchiveType`: coins go through Charge, and for a gun or a gloomer an ad
 * goes through OfferForAd, whose callback grants the result. For guns and gloomers the unlock sits
 * between the opening of a PlayerDataChange and its Commit, and the display calls follow, so that
 * they read what was committed. One ad buys a gun, while a gloomer counts its ads up to a total.
 */
#include "screens/home/shop/UIShopController.h"

#include "ads/game/HandleFireBase.h"
#include "engine/ui/Text.h"
#include "match/audio/AudioManager.h"
#include "match/data/DataManager.h"
#include "match/data/PlayerDataChange.h"
#include "screens/home/ItemEvent.h"
#include "screens/home/shop/UIShopSlot.h"
#include "screens/tools/RewardedOffer.h"

#include <fmt/format.h>

namespace gloomers {
namespace {

// These two are both the ad's placement and the event that follows it.
constexpr const char* GunAd = "skin_weapon_ads_shop";
constexpr const char* GloomerAd = "skin_gloomer_ads_shop";

void PlayClick() {
    AudioManager::Instance()->Play("ButtonClick");
}

/// Takes the item's price, if the stored gold covers it. `kind` starts the item's name in the analytics.
bool Charge(const Unlockable& item, std::string_view kind) {
    // A price equal to the stored gold passes: 100 gold and a price of 100 leave 0. On false
    // nothing has been taken or logged, so the caller can simply stop.
    const Ref<DataManager> data = DataManager::Instance();
    if (data->StoredGold() < item.Price)
        return false;
    data->AddGold(-item.Price);
    HandleFireBase::Instance()->LogEventWithParameterString("spend_virtual_currency", "virtual_currency_name", "gold",
                                                            "value", std::to_string(item.Price), "item_name",
                                                            fmt::format("{}{}", kind, item.Id));
    return true;
}

} // namespace

void UIShopController::HandlerButtonClickGun(const GunData& gun, ArchiveType kind) {
    PlayClick();
    if (DataManager::Instance()->playerModel.OwnsGun(gun.Id))
        return;
    if (kind == ArchiveType::Coins) {
        // The gold and the gun land together, and the shop then shows what was stored.
        PlayerDataChange change;
        if (!Charge(gun, "gun"))
            return;
        DataManager::Instance()->UnlockGunByCoin(gun.Id);
        change.Commit();
        UpdateGunDisplay(gun);
        UpgradeAfterPurchased();
        LogItemEvent("skin_weapon_coin_shop", gun.Id);
    } else if (kind == ArchiveType::Ads) {
        // The callback may run after this handler has returned, and it holds `gun` by reference,
        // so the gun's record must stay in place until the ad is over. The same goes for `gloomer`
        // and `slot` further down.
        OfferForAd(*this, GunAd, [this, &gun] {
            PlayerDataChange paid;
            DataManager::Instance()->UnlockGunByAds(gun.Id);
            paid.Commit();
            UpdateGunDisplay(gun);
            UpgradeAfterPurchased();
            LogItemEvent(GunAd, gun.Id);
        });
    }
}

void UIShopController::HandlerButtonClickSkin(const PlayerSkin& skin, ArchiveType kind) {
    PlayClick();
    if (kind == ArchiveType::Ads)
        Log::Info("Ads Buy {}", skin.TotalAds);
    else if (kind == ArchiveType::Coins && !skin.Unlock) {
        PlayerDataChange change;
        if (Charge(skin, "human"))
            DataManager::Instance()->GetUnlockHumanSkins(skin.Id);
    }
    UpgradeAfterPurchased();
}

void UIShopController::HandlerButtonClickGBot(const Gloomer& gloomer, UIShopSlot& slot, ArchiveType kind) {
    PlayClick();
    if (gloomer.Unlock)
        return;
    if (kind == ArchiveType::Coins) {
        PlayerDataChange change;
        if (!Charge(gloomer, "gloomer"))
            return;
        DataManager::Instance()->GetUnlockGloomer(gloomer.Id);
        change.Commit();
        OnClickOwnedSkin(gloomer.Id);
        UpgradeAfterPurchased();
        LogItemEvent("skin_gloomer_coin_shop", gloomer.Id);
    } else if (kind == ArchiveType::Ads) {
        OfferForAd(slot, GloomerAd, [this, &gloomer, &slot] {
            CountGloomerAd(gloomer, slot);
            LogItemEvent(GloomerAd, gloomer.Id);
        });
    }
}

// With TotalAds 3 and CurrentAds 1, this ad stores 2; the next makes `watched` 3, which unlocks
// the gloomer instead of storing a count. An ad beyond the total changes nothing.
void UIShopController::CountGloomerAd(const Gloomer& gloomer, UIShopSlot& slot) {
    const int watched = gloomer.CurrentAds + 1;
    if (watched > gloomer.TotalAds)
        return;
    PlayerDataChange change;
    if (watched == gloomer.TotalAds)
        DataManager::Instance()->GetUnlockGloomer(gloomer.Id);
    else
        DataManager::Instance()->SetGloomerAds(gloomer.Id, watched);
    change.Commit();
    // The label is built from `gloomer` after the commit, not from `watched`, so it shows what the
    // record now holds.
    slot.Amount->text = fmt::format("{}/{}", gloomer.CurrentAds, gloomer.TotalAds);
    OnClickOwnedSkin(gloomer.Id);
    UpgradeAfterPurchased();
}

} // namespace gloomers
