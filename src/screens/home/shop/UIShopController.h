#pragma once

#include "engine/scene/Component.h"
#include "match/data/CatalogueRecords.h"

#include <array>
#include <string>
#include <vector>

namespace gloomers {

class TabButton;
class UIShopItemDisplay;
class UIShopSlot;

/// The shop: guns, gloomers and human skins, for gold or for watched ads.
/// A purchase is tested against the stored gold, and every change is written at once.
class UIShopController : public Component {
public:
    /// Pistols, shotguns and submachine guns share the first look; then come rifles, snipers and heavy guns.
    static constexpr std::size_t GunLooks = 4;

    // For each kind of item: where it is listed, and its slot for each way of getting it.
    Ref<Transform> ContainerGunList;
    Template slotAdsGunPrefabs, slotCoinGunPrefabs, slotRankGunPrefabs, slotPurchasedGun;
    Ref<Transform> ContainerSkinList;
    Template slotAdsSkinPrefabs, slotCoinsSkinPrefabs, slotRankSkinPrefabs, slotPurchasedSkin;
    Ref<Transform> ContainerGBotList;
    Template slotAdsGBotPrefabs, slotCoinsGBotPrefabs, slotRankGBotPrefabs, slotPurchasedGBot;

    Ref<TabButton> buttonGun;
    Ref<TabButton> buttonSkin; ///< The second tab, which lists the gloomers.
    Ref<UIShopItemDisplay> gunDisplay;
    Ref<UIShopItemDisplay> botDisplay;
    std::array<Sprite, GunLooks> itemPanelSprite;
    std::array<Sprite, GunLooks> itemButtonSprite;
    std::array<AnimatorController, 2> animatorControllers; ///< For odd and for even rows.
    // Which tab is kept selected. The second wins when both are set.
    bool GunSelected = true;
    bool SkinSelected = false;
    bool IsButtonClick = false; ///< One of those two tabs has been opened.

    /// The fields of one kind of item, so that all three kinds can be treated alike.
    struct Shelf {
        Ref<Transform>& container;
        Template& slotAds;
        Template& slotCoins;
        Template& slotRank;
        Template& slotPurchased;
        std::vector<Ref<UIShopSlot>>& slots;
    };

    Shelf GunShelf();
    Shelf SkinShelf();
    Shelf GBotShelf();

    /// The gun tab. Its list is built anew on every call.
    void InitializeGunShop();
    /// The gloomer tab. Its list is built once.
    void InitializeGBotShop();
    /// The human skins' tab. Its list is built once.
    void InitializeSkinShop();

    void HandlerButtonClickGun(const GunData& gun, ArchiveType kind);
    void HandlerButtonClickSkin(const PlayerSkin& skin, ArchiveType kind);
    void HandlerButtonClickGBot(const Gloomer& gloomer, UIShopSlot& slot, ArchiveType kind);
    void OnClickOwnedGun(int id);
    void OnClickOwnedSkin(int gloomerId);

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override { CheckSelected(); }
    void OnDisable() override;

private:
    void BuildGunList();
    /// Null for an item that the shop does not offer.
    static UIShopSlot* AddSlot(const Shelf& shelf, const Unlockable& offer, const std::string& name,
                               const Sprite& picture);
    void ChangeItemColor(UIShopSlot& slot, GunType family, int row) const;
    void UpdateGunDisplay(const GunData& gun);
    /// Marks the skins and gloomers that are owned by now, wherever they were got.
    void MarkOwnedSlots();
    void UpgradeAfterPurchased();
    void CountGloomerAd(const Gloomer& gloomer, UIShopSlot& slot);
    void CheckSelected();

    std::vector<Ref<UIShopSlot>> slotGuns;
    std::vector<Ref<UIShopSlot>> slotSkins;
    std::vector<Ref<UIShopSlot>> slotsGBot;
};

} // namespace gloomers
