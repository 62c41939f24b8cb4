/*
 * Builds the shop's lists from the catalogues and keeps them in step with what the player owns.
 * Each kind of item passes its Shelf to AddSlot, which picks a template by ownership and archive
 * type and fills in the slot. Gun slots are destroyed and rebuilt, while skin and gloomer slots
 * are built once and re-marked later. Clicks on an owned gun or gloomer change a display panel,
 * and clicks on items for sale go to the purchase handlers. On every update the selection flags
 * decide which tab is selected again.
 */
#include "screens/home/shop/UIShopController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Showing.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/base/ConstantString.h"
#include "match/data/DataManager.h"
#include "match/data/SaveGameManager.h"
#include "screens/home/TabButton.h"
#include "screens/home/shop/UIShopSlot.h"

#include <fmt/format.h>

namespace gloomers {
namespace {

constexpr std::size_t PlainLook = 0;

// The result indexes the panel and button sprite arrays, so it must stay below GunLooks.
std::size_t LookOf(GunType family) {
    switch (family) {
    case GunType::Rifle:
        return 1;
    case GunType::Sniper:
        return 2;
    case GunType::Heavy:
        return 3;
    default:
        return PlainLook;
    }
}

/// A gun's ownership and ad counter live in the progress record.
Unlockable OfferFor(const GunData& gun) {
    // Copies just the Unlockable part of the gun, so the changes below leave the catalogue entry
    // alone. A gun without a progress record counts as locked and keeps the catalogue's counters.
    Unlockable offer = gun;
    const GunModel* progress = DataManager::Instance()->playerModel.FindGun(gun.Id);
    offer.Unlock = progress && progress->Unlock;
    if (progress) {
        offer.CurrentAds = progress->CurrentAds;
        offer.TotalAds = progress->TotalAds;
    }
    return offer;
}

// Two of five ads watched reads "2/5"; an item sold for gold shows its bare price.
std::string AmountText(const Unlockable& offer) {
    switch (offer.ArType) {
    case ArchiveType::Ads:
        return fmt::format("{}/{}", offer.CurrentAds, offer.TotalAds);
    case ArchiveType::Rank:
        return "Unlock at " + ConstantString::SwitchRankToString(static_cast<int>(offer.ArRank));
    default:
        return std::to_string(offer.Price);
    }
}

// Ownership is tested first, so an owned item gets the purchased slot whatever its archive type. A
// type with no slot yields an empty template, which AddSlot turns into null.
Template SlotFor(const UIShopController::Shelf& shelf, const Unlockable& offer) {
    if (offer.Unlock)
        return shelf.slotPurchased;
    switch (offer.ArType) {
    case ArchiveType::Ads:
        return shelf.slotAds;
    case ArchiveType::Coins:
        return shelf.slotCoins;
    case ArchiveType::Rank:
        return shelf.slotRank;
    default:
        return {};
    }
}

// Rank items are left out: their slots show the needed rank and get no purchase click.
bool IsForSale(const Unlockable& offer) {
    return offer.ArType == ArchiveType::Ads || offer.ArType == ArchiveType::Coins;
}

void MarkPurchased(UIShopSlot& slot, bool owned) {
    slot.IsPurchased = owned;
    ShowIfSet(slot.PrePurchased, !owned);
    ShowIfSet(slot.PurchasedObject, owned);
}

} // namespace

// The Shelf refers to this controller's own fields, so a slot added through it lands in slotGuns.
// The values must follow the order of Shelf's members, as swapped templates would still compile.
UIShopController::Shelf UIShopController::GunShelf() {
    return {ContainerGunList, slotAdsGunPrefabs, slotCoinGunPrefabs, slotRankGunPrefabs, slotPurchasedGun, slotGuns};
}

UIShopController::Shelf UIShopController::SkinShelf() {
    return {ContainerSkinList,   slotAdsSkinPrefabs, slotCoinsSkinPrefabs,
            slotRankSkinPrefabs, slotPurchasedSkin,  slotSkins};
}

UIShopController::Shelf UIShopController::GBotShelf() {
    return {ContainerGBotList,   slotAdsGBotPrefabs, slotCoinsGBotPrefabs,
            slotRankGBotPrefabs, slotPurchasedGBot,  slotsGBot};
}

void UIShopController::OnCreate() {
    const Ref<DataManager> data = DataManager::Instance();
    // The display starts with the first owned gun in catalogue order.
    for (const GunData* gun : data->listGunData.GunsDataList) {
        if (data->playerModel.OwnsGun(gun->Id)) {
            UpdateGunDisplay(*gun);
            break;
        }
    }
}

void UIShopController::OnEnable() {
    SaveGameManager::Ins().SaveBaseGBotData(GloomerBaseWrapper(DataManager::Instance()->listGloomerData.Gloomers));
    InitializeGunShop();
    // Skin and gloomer slots outlive a closed shop, so anything obtained elsewhere in the meantime
    // is marked here. The guns have just been rebuilt.
    MarkOwnedSlots();
    gunDisplay->GetObject().SetActive(true);
    botDisplay->GetObject().SetActive(false);
}

void UIShopController::OnDisable() {
    // SkinSelected has to be cleared for the next opening, because it wins over GunSelected in
    // CheckSelected.
    GunSelected = true;
    SkinSelected = false;
}

void UIShopController::CheckSelected() {
    // Tested first because opening the gloomer tab sets SkinSelected without clearing GunSelected.
    if (SkinSelected)
        buttonSkin->Select();
    else if (GunSelected)
        buttonGun->Select();
}

void UIShopController::InitializeGunShop() {
    IsButtonClick = true;
    GunSelected = true;
    buttonGun->Select();
    BuildGunList();
}

void UIShopController::BuildGunList() {
    for (const Ref<UIShopSlot>& slot : std::exchange(slotGuns, {})) {
        // Hidden first, so the old slot is out of sight whenever its destruction takes effect.
        slot->GetObject().SetActive(false);
        Destroy(slot->GetObject());
    }
    int row = 0;
    for (const GunData* gun : DataManager::Instance()->listGunData.GunsDataList) {
        const int position = row++; // the row animation alternates by catalogue position
        const Unlockable offer = OfferFor(*gun);
        UIShopSlot* slot = AddSlot(GunShelf(), offer, gun->ShopName, gun->GunImg);
        if (!slot)
            continue;
        ChangeItemColor(*slot, gun->GunMainType, position);
        // The click can be fixed here because the list is rebuilt after a purchase. It captures
        // the catalogue gun and not the slot, which such a rebuild destroys.
        if (offer.Unlock)
            slot->ButtonBuy->onClick.Add(this, [this, gun] { OnClickOwnedGun(gun->Id); });
        else if (IsForSale(offer))
            slot->ButtonBuy->onClick.Add(this, [this, gun] { HandlerButtonClickGun(*gun, gun->ArType); });
    }
}

void UIShopController::InitializeGBotShop() {
    IsButtonClick = true;
    SkinSelected = true;
    buttonSkin->Select();
    // The flags and the tab are set before this return, so a later visit still selects the tab.
    if (!slotsGBot.empty())
        return;
    for (const Gloomer* gloomer : DataManager::Instance()->listNormalGloomerData.Gloomers) {
        UIShopSlot* slot = AddSlot(GBotShelf(), *gloomer, gloomer->Name, gloomer->Img);
        if (!slot)
            continue;
        slot->animator->SetController(gloomer->RuntimeAnimatorController);
        // This slot stays after a purchase, so ownership is read at the click: the same button
        // first buys the gloomer and later displays it.
        slot->ButtonBuy->onClick.Add(this, [this, gloomer, slot] {
            if (gloomer->Unlock)
                OnClickOwnedSkin(gloomer->Id);
            else if (IsForSale(*gloomer))
                HandlerButtonClickGBot(*gloomer, *slot, gloomer->ArType);
        });
    }
}

void UIShopController::InitializeSkinShop() {
    if (!slotSkins.empty())
        return;
    for (const PlayerSkin* skin : DataManager::Instance()->listHumanSkins.SkinList) {
        UIShopSlot* slot = AddSlot(SkinShelf(), *skin, skin->Name, skin->Skin);
        if (slot && !skin->Unlock && IsForSale(*skin))
            slot->ButtonBuy->onClick.Add(this, [this, skin] { HandlerButtonClickSkin(*skin, skin->ArType); });
    }
}

UIShopSlot* UIShopController::AddSlot(const Shelf& shelf, const Unlockable& offer, const std::string& name,
                                      const Sprite& picture) {
    const Template recipe = SlotFor(shelf, offer);
    if (!recipe)
        return nullptr;
    UIShopSlot& slot = *recipe.Instantiate(shelf.container.Get()).GetComponent<UIShopSlot>();
    slot.GetObject().SetName(name);
    slot.itemId = offer.Id;
    slot.price = offer.Price;
    slot.Name->text = name;
    slot.GunImg->sprite = picture;
    // The amount matters only while the item is locked; an owned slot's Amount is not touched
    // here.
    if (!offer.Unlock)
        slot.Amount->text = AmountText(offer);
    MarkPurchased(slot, offer.Unlock);
    shelf.slots.emplace_back(slot);
    // Points to the component itself, so it stays valid when the slot list grows.
    return &slot;
}

// For a rifle in row 0 the look is 1: it gets controller 1, effect 1 and the sprites at index 1.
// In row 1 it would get controller 0. The plain look has an empty controller and no effect, but
// still uses the sprites at index 0.
void UIShopController::ChangeItemColor(UIShopSlot& slot, GunType family, int row) const {
    const std::size_t look = LookOf(family);
    const bool plain = look == PlainLook;
    slot.animator->SetController(plain ? AnimatorController() : animatorControllers[row % 2 == 0 ? 1 : 0]);
    for (std::size_t i = 0; i < slot.vfxs.size(); ++i)
        slot.vfxs[i]->SetActive(!plain && i == look);
    if (slot.PrePurchased)
        slot.PrePurchased->GetComponent<Image>()->sprite = itemButtonSprite[look];
    slot.ButtonBuy->GetComponent<Image>()->sprite = itemPanelSprite[look];
}

void UIShopController::MarkOwnedSlots() {
    const Ref<DataManager> data = DataManager::Instance();
    // The lookup result is used untested, so a slot's id must remain findable for as long as the
    // slot exists.
    for (const Ref<UIShopSlot>& slot : slotSkins)
        MarkPurchased(*slot, data->FindSkin(slot->itemId)->Unlock);
    for (const Ref<UIShopSlot>& slot : slotsGBot)
        MarkPurchased(*slot, data->FindGloomer(slot->itemId)->Unlock);
}

// An owned gun needs another template, so re-marking is not enough for guns. The rebuild also
// refreshes their ad counts.
void UIShopController::UpgradeAfterPurchased() {
    MarkOwnedSlots();
    BuildGunList();
}

// An id that is not found leaves the display as it was.
void UIShopController::OnClickOwnedGun(int id) {
    if (const GunData* gun = DataManager::Instance()->FindGun(id))
        UpdateGunDisplay(*gun);
}

void UIShopController::OnClickOwnedSkin(int gloomerId) {
    if (const Gloomer* gloomer = DataManager::Instance()->FindGloomer(gloomerId)) {
        botDisplay->itemIcon->sprite = gloomer->Img;
        botDisplay->itemName->text = gloomer->Name;
    }
}

void UIShopController::UpdateGunDisplay(const GunData& gun) {
    gunDisplay->itemName->text = ToString(gun.GunMainType);
    gunDisplay->itemIcon->sprite = gun.GunImg;
    // A sniper lights effect 2 and turns the others off, so nothing remains from the gun shown
    // before.
    for (std::size_t i = 0; i < gunDisplay->vfxs.size(); ++i)
        gunDisplay->vfxs[i]->SetActive(i == LookOf(gun.GunMainType));
}

} // namespace gloomers
