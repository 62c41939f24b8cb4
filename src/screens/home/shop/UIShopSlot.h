#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace gloomers {

class Animator;
class Button;
class Image;
class Text;

/// One item of the shop.
class UIShopSlot : public Component {
public:
    Ref<Text> Name;
    Ref<Image> GunImg;
    Ref<Text> Amount; ///< The ad counter, the price or the rank. Owned slots have none.
    Ref<Button> ButtonBuy;
    Ref<SceneObject> PurchasedObject;
    Ref<SceneObject> PrePurchased;
    Ref<Animator> animator;
    std::vector<Ref<SceneObject>> vfxs; ///< By gun family.
    int itemId = 0;
    int price = 0; ///< In gold, of an item that is sold for gold.
    bool IsPurchased = false;
};

/// The preview of the chosen gun or gloomer.
class UIShopItemDisplay : public Component {
public:
    Ref<Image> itemIcon;
    Ref<Text> itemName;
    std::vector<Ref<SceneObject>> vfxs; ///< By gun family.
};

} // namespace gloomers
