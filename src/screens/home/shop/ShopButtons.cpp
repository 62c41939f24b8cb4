#include "screens/home/shop/ShopButtons.h"

#include "match/data/DataManager.h"
#include "screens/home/RewardedAd.h"
#include "screens/home/TabButton.h"
#include "screens/home/shop/UIShopController.h"

namespace gloomers {

void UIButtonCoin::HandleAdsCoin() {
    ShowRewardedFor(*this, "btn_free_coin_ads_shop", [] { DataManager::Instance()->AddGold(kGold); });
}

void ShopButton::OnPointerEnter(const PointerEvent&) {
    uiShop->GunSelected = uiShop->GunSelected && BtnType == 0;
    uiShop->SkinSelected = uiShop->SkinSelected && BtnType == 1;
}

void ButtonShopUI::OnEnable() {
    weaponButton->Select();
}

} // namespace gloomers
