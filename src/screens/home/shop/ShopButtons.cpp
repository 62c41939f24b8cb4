/*
 * Pays gold for an ad and handles the shop's tabs. Hovering works through the shop's two selection
 * flags, which its update reads to reselect a tab.
 */
#include "screens/home/shop/ShopButtons.h"

#include "match/data/DataManager.h"
#include "match/data/PlayerDataChange.h"
#include "screens/home/TabButton.h"
#include "screens/home/shop/UIShopController.h"
#include "screens/tools/RewardedOffer.h"

namespace gloomers {

void UIButtonCoin::HandleAdsCoin() {
    OfferForAd(*this, "btn_free_coin_ads_shop", [] {
        PlayerDataChange change; // Gold that is not stored is taken back.
        DataManager::Instance()->AddGold(Gold);
    });
}

void ShopButton::OnPointerEnter(const PointerEvent&) {
    saveGunStatus = uiShop->GunSelected;
    saveSkinStatus = uiShop->SkinSelected;
    // A flag survives only if it was already set and belongs to the entered tab. Entering tab 2
    // therefore clears both, and the shop's update then selects nothing.
    uiShop->GunSelected = saveGunStatus && BtnType == 0;
    uiShop->SkinSelected = saveSkinStatus && BtnType == 1;
}

void ShopButton::OnPointerExit(const PointerEvent&) {
    if (uiShop->IsButtonClick)
        return;
    if (BtnType == 0)
        uiShop->GunSelected = saveGunStatus;
    else if (BtnType == 1)
        uiShop->SkinSelected = saveSkinStatus;
}

void ButtonShopUI::OnEnable() {
    weaponButton->Select();
}

} // namespace gloomers
