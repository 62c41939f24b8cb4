#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace gloomers {

class TabButton;
class UIShopController;

/// Gold for a watched ad.
class UIButtonCoin : public Component {
public:
    static constexpr int Gold = 500;

    void HandleAdsCoin();
};

/// On a tab of the shop: a pointer that enters it stops the shop from keeping the other tabs selected.
class ShopButton : public Component, public HoverHandler {
public:
    int BtnType = 0; ///< 0 is the gun tab, 1 the gloomers' and 2 the human skins'.
    Ref<UIShopController> uiShop;

    void OnPointerEnter(const PointerEvent& event) override;
    /// Takes that back, as long as no tab has been chosen.
    void OnPointerExit(const PointerEvent& event) override;

private:
    bool saveGunStatus = false;
    bool saveSkinStatus = false;
};

/// Puts the shop back on its gun tab each time it is opened.
class ButtonShopUI : public Component {
public:
    Ref<TabButton> weaponButton;

    void OnEnable() override;
};

} // namespace gloomers
