/*
 * Builds the shop page with its three tabs of guns, gloomers and heroes. BuildShop creates the
 * controller first, then makes each tab, fills the tab's page with a side panel and a list, and
 * stocks the matching shelf with slot templates. The slots themselves are not made here: the
 * templates hold builders that run later, when a slot is wanted. The controller is the shared
 * state, as tabs, displays and shelves are all wired into it.
 */
#include "content/home/HomeParts.h"
#include "content/home/Pages.h"
#include "content/home/Scenery.h"
#include "content/home/Touches.h"
#include "content/ui/KitControls.h"
#include "engine/animation/Animator.h"
#include "engine/ui/SnapScroller.h"
#include "match/data/DataManager.h"
#include "screens/home/TabButton.h"
#include "screens/home/shop/ScrollHideStat.h"
#include "screens/home/shop/ShopButtons.h"
#include "screens/home/shop/UIShopController.h"
#include "screens/home/shop/UIShopSlot.h"

#include <fmt/format.h>

#include <array>

namespace gloomers::HomeParts {
namespace {

constexpr Vec2 SlotSize{296, 320};
// Carousel slots take 503.2 x 544 in the layout; AddCarousel's padding relies on the same factor.
constexpr float CarouselScale = 1.7f;
constexpr float SideWidth = 520;
// Shared by the button and SidePanel, which leaves room for it.
constexpr float FreeGoldHeight = 140;

struct FamilyLook {
    const char* art;
    Color glow;
};

// The order matters: the glows, the panel sprites and the button sprites are all filled in this
// order, so one index picks a matching set.
constexpr std::array<FamilyLook, UIShopController::GunLooks> Families{{{"plain", Color::Hex(0x8fd4ff)},
                                                                       {"rifle", Color::Hex(0xa8ffb8)},
                                                                       {"sniper", Color::Hex(0xeab8ff)},
                                                                       {"heavy", Color::Hex(0xffe98a)}}};

// The values index the Tabs table in AddShopTab and become each tab's BtnType, so keep the order
// in step with both.
enum class Goods { Guns, Gloomers, Skins };

struct GoodsLook {
    const char* art;
    Vec2 pictureSize;
    float scale;
};

// `art` completes both the "slot_" and the "price_" picture names, so each look needs the two
// pictures.
GoodsLook LookOf(Goods goods) {
    if (goods == Goods::Guns)
        return {"plain", {270, 170}, 1};
    return goods == Goods::Gloomers ? GoodsLook{"sniper", Vec2(172), 1} : GoodsLook{"plain", Vec2(172), CarouselScale};
}

// All glows start hidden and share one place, leaving the owner of the list to show the one it
// wants.
std::vector<Ref<SceneObject>> AddFamilyGlows(Kit::Host parent, const Placement& place) {
    std::vector<Ref<SceneObject>> glows;
    glows.reserve(std::size(Families));
    for (const FamilyLook& family : Families)
        glows.emplace_back(Kit::Hide(Kit::Rays(parent, place, family.glow)));
    return glows;
}

void AddOffer(UIShopSlot& slot, Kit::Host face, const Placement& place, ArchiveType kind, const char* art) {
    Image& pill = Kit::Picture(face, "Offer", place, Scenery::Art(std::string("price_") + art));
    // Whatever is neither for ads nor for coins gets the lock; SlotTemplate keeps Default out of
    // here.
    const char* icon = kind == ArchiveType::Ads ? "ad" : kind == ArchiveType::Coins ? "coin" : "lock";
    Kit::Icon(pill, icon, Placement::Around(Anchor::Left, {36, 2}, Vec2(58)));
    slot.PrePurchased = pill.GetObject();
    // A rank offer gets smaller text that may wrap; a price or an ad count stays on one line.
    slot.Amount = Kit::Label(pill, "Amount", Placement::Fill(68, 4, 14, 2), "", kind == ArchiveType::Rank ? 27 : 42);
    slot.Amount->style.wrap = kind == ArchiveType::Rank;
    slot.Amount->style.lineSpacing = 1;
    if (kind == ArchiveType::Coins) {
        // Checked every frame, since both the gold and slot.price can change after the slot is
        // built. At a price of 500, 499 gold gives the TooDear colour and 500 gives white. The
        // pill lies within the slot's own object, so the captured slot outlives this component.
        pill.GetObject().AddComponent<Mirror>([&slot] {
            const bool affordable = DataManager::Instance()->playerData.Gold >= slot.price;
            slot.Amount->color = affordable ? Palette::White : Palette::TooDear;
        });
    }
}

/// `kind` is Default for an owned item.
Template SlotTemplate(Goods goods, ArchiveType kind) {
    // Both values are captured by copy because the builder runs after this function has returned.
    return {"Slot", [goods, kind](SceneObject& root) {
                const GoodsLook look = LookOf(goods);
                // The root takes the scaled size for the layout to measure, while the face keeps
                // SlotSize and is scaled as a whole. The parts inside can thus use the same
                // coordinates at either scale.
                RectTransform::Of(root).SetPlacement(Placement::Centered({}, SlotSize * look.scale));
                auto& slot = root.AddComponent<UIShopSlot>();
                Image& face = Kit::Picture(root, "Buy", Placement::Centered({}, SlotSize),
                                           Scenery::Art(std::string("slot_") + look.art));
                face.GetTransform().SetLocalScale(Vec3(look.scale));
                slot.ButtonBuy = Kit::MakeButton(face);
                slot.ButtonBuy->pressedScale = 0.96f;
                // Glows go in before the picture, so that they lie behind it.
                if (goods == Goods::Guns)
                    slot.vfxs = AddFamilyGlows(face, Placement::Centered({0, 14}, Vec2(250)));
                else if (goods == Goods::Skins)
                    root.AddComponent<SkinElement>();
                slot.GunImg = Kit::Picture(face, "Picture", Placement::Centered({0, 16}, look.pictureSize));
                slot.animator = slot.GunImg->GetObject().AddComponent<Animator>();
                slot.Name = Kit::Label(face, "Name", Placement::At(Anchor::Top, {0, -12}, {260, 46}), "", 36);

                // The owned mark and the offer share this spot, so only one of them should show at
                // a time.
                const Placement foot = Placement::At(Anchor::Bottom, {0, 22}, {252, 70});
                SceneObject& owned = Kit::Node(face, "Owned", foot);
                Kit::Icon(owned, "check", Placement::Around(Anchor::Left, {44, 0}, Vec2(54)));
                Kit::Label(owned, "Label", Placement::Fill(70, 0, 14, 0), "OWNED", 38, Palette::Cream);
                slot.PurchasedObject = owned;
                // An owned item gets no offer, so PrePurchased and Amount stay unset in its slot.
                if (kind != ArchiveType::Default)
                    AddOffer(slot, face, foot, kind, look.art);
            }};
}

void Stock(const UIShopController::Shelf& shelf, Goods goods, SceneObject& container) {
    shelf.container = container.GetTransform();
    shelf.slotAds = SlotTemplate(goods, ArchiveType::Ads);
    shelf.slotCoins = SlotTemplate(goods, ArchiveType::Coins);
    shelf.slotRank = SlotTemplate(goods, ArchiveType::Rank);
    shelf.slotPurchased = SlotTemplate(goods, ArchiveType::Default);
}

Placement SidePanel() {
    // Three margins: above the panel, between it and the free gold button, and below the button.
    // With a margin of 20 and a body 900 high, the panel is 700 high and ends at 180, while the
    // button ends at 160.
    const float gaps = 3 * Pages::Margin + FreeGoldHeight;
    // Anchored to the whole left edge, so the height is the body's height less the gaps, and the
    // panel stretches with the screen.
    return {Anchor::BottomLeft, Anchor::TopLeft, Anchor::TopLeft, {Pages::Margin, -Pages::Margin}, {SideWidth, -gaps}};
}

Placement ListArea() {
    // The left inset is the side panel with a margin on either side.
    return Placement::Fill(SideWidth + 2 * Pages::Margin, Pages::Margin, Pages::Margin, Pages::Margin);
}

UIShopItemDisplay& AddPreview(Kit::Host page, Goods goods) {
    SceneObject& panel = Kit::Panel(page, "Preview", SidePanel()).GetObject();
    auto& display = panel.AddComponent<UIShopItemDisplay>();
    const Placement glow = Placement::Centered({0, 50}, Vec2(500));
    // Guns get one hidden glow for each family to switch between; gloomers have a single glow that
    // stays on.
    if (goods == Goods::Guns)
        display.vfxs = AddFamilyGlows(panel, glow);
    else
        Kit::Rays(panel, glow, Palette::Purple);
    Kit::Picture(panel, "Podium", Placement::Centered({0, -130}, {440, 138}), Scenery::Art("podium"));
    display.itemIcon =
        Kit::Picture(panel, "Picture", Placement::Centered({0, 56}, goods == Goods::Guns ? Vec2(490) : Vec2(350)));
    display.itemIcon->GetObject().AddComponent<Animator>(AnimatorController::Load("animations/home/Hover"));
    display.itemName = Kit::Label(panel, "Name", Placement::Centered({0, -256}, {460, 80}), "", 64);
    return display;
}

SceneObject& AddGrid(Kit::Host page) {
    const auto grid =
        Kit::ScrollGrid(Kit::Well(page, "Shelf", ListArea(), Palette::Glass), "List", Placement::Fill(4), SlotSize, 12);
    grid.layout.padding.x = 8;
    // The layout's object is returned, as it is the container that the slots go into.
    return grid.layout.GetObject();
}

SceneObject& AddCarousel(Kit::Host page) {
    Image& well = Kit::Well(page, "Shelf", ListArea(), Palette::Glass);
    const auto row = Kit::ScrollRow(well, "List", Placement::Fill(4), -30);
    SceneObject& view = row.view.GetObject();
    auto& carousel = view.AddComponent<ScrollHideStat>();
    carousel._Scroll = row.view;
    carousel._Scroller = view.AddComponent<SnapScroller>();
    // Room for the first and the last slot to reach the middle, whatever the screen's width.
    view.AddComponent<Mirror>([&layout = row.layout, &rect = RectTransform::Of(view)] {
        // A view 1503.2 wide gets 500 on each side. This is worked out every frame, so it follows
        // a resized screen.
        layout.padding.x = (rect.Size().x - SlotSize.x * CarouselScale) / 2;
    });

    for (const int step : {-1, 1}) {
        const Placement place = Placement::At(Anchor::Bottom, {step * 110, 24}, {180, Kit::TouchSize});
        Kit::IconButton(well, step < 0 ? "Previous" : "Next", place, step < 0 ? "left" : "right", Palette::Blue)
            .onClick.Add(
                [scroller = carousel._Scroller, step] { scroller->ScrollTo(scroller->FocusedIndex() + step); });
    }
    return row.layout.GetObject();
}

void AddSkinBlurb(Kit::Host page) {
    SceneObject& panel = Kit::Panel(page, "Blurb", SidePanel()).GetObject();
    Kit::Rays(panel, Placement::Centered({0, 110}, Vec2(440)), Palette::Blue);
    // Read once while the shop is built; unlike the hero in the chase scene, this portrait has no
    // Mirror to update it.
    const PlayerSkin& worn = *DataManager::Instance()->playerData.PlayerSelectedSkin;
    Kit::Picture(panel, "Portrait", Placement::Centered({0, 120}, Vec2(300)), worn.Skin);
    Kit::Label(panel, "Title", Placement::Centered({0, -100}, {460, 76}), "NEW LOOKS", 60, Palette::Yellow);
    Kit::Paragraph(panel, "Text", Placement::Centered({0, -210}, {440, 140}),
                   "Pick any hero you own\nin the loadout,\njust before a match.", 34);
}

void AddFreeGold(Kit::Host body) {
    // Placed on the body rather than on a tab's page, so it stays in view whichever tab is open.
    const Placement place = Placement::At(Anchor::BottomLeft, Vec2(Pages::Margin), {SideWidth, FreeGoldHeight});
    Button& button =
        Kit::TextButton(body, "FreeGold", place, fmt::format("FREE +{}", UIButtonCoin::Gold), Palette::Orange, "coins");
    Kit::AdBadge(button);
    button.onClick.Add(&button.GetObject().AddComponent<UIButtonCoin>(), &UIButtonCoin::HandleAdsCoin);
}

/// Returns the tab, with an empty page.
TabButton& AddShopTab(UIShopController& shop, const Pages::Page& page, SceneObject& row, Goods goods) {
    struct TabLook {
        const char* name;
        const char* text;
        const char* icon;
        void (UIShopController::*open)();
    };
    // Static, because the tab's callback keeps a reference to its entry long after this function
    // returns.
    static constexpr std::array<TabLook, 3> Tabs{
        {{"Guns", "GUNS", "gun", &UIShopController::InitializeGunShop},
         {"Gloomers", "GLOOMERS", "gloomer", &UIShopController::InitializeGBotShop},
         {"Skins", "HEROES", "human", &UIShopController::InitializeSkinShop}}};
    const TabLook& look = Tabs.at(static_cast<std::size_t>(goods));
    TabButton& tab = Pages::AddTab(row, std::string(look.name) + "Tab", look.text, look.icon,
                                   [&shop, &look] { (shop.*look.open)(); });
    tab.GetComponent<Button>()->onClick.Add(&tab, &TabButton::Select);
    // The page starts hidden and is tied to the tab, which is how BuildShop finds where to put the
    // content.
    tab.page = Kit::Hide(Kit::Node(page.body, look.name));
    auto& hover = tab.GetObject().AddComponent<ShopButton>();
    hover.BtnType = static_cast<int>(goods);
    hover.uiShop = shop;
    return tab;
}

} // namespace

SceneObject& BuildShop(const Home& home) {
    const Pages::Page page = Pages::MakePage(home.screen, "Shop", "SHOP");
    Pages::GoOnClick(page.back, page.root, home.firstPanel);
    auto& shop = page.root.AddComponent<UIShopController>();
    // Both arrays follow the order of Families, as the glows do.
    for (std::size_t i = 0; i < Families.size(); ++i) {
        shop.itemPanelSprite[i] = Scenery::Art(std::string("slot_") + Families[i].art);
        shop.itemButtonSprite[i] = Scenery::Art(std::string("price_") + Families[i].art);
    }
    shop.animatorControllers = {AnimatorController::Load("animations/home/Hover"),
                                AnimatorController::Load("animations/home/Throb")};

    SceneObject& tabs = Pages::TabRow(page);
    // The tab must come first, since the preview and the grid are built on its page.
    shop.buttonGun = AddShopTab(shop, page, tabs, Goods::Guns);
    shop.gunDisplay = AddPreview(*shop.buttonGun->page, Goods::Guns);
    Stock(shop.GunShelf(), Goods::Guns, AddGrid(*shop.buttonGun->page));
    page.root.AddComponent<ButtonShopUI>().weaponButton = shop.buttonGun;

    // Despite its name, buttonSkin holds the gloomers' tab. The heroes' tab is not stored in the
    // controller.
    shop.buttonSkin = AddShopTab(shop, page, tabs, Goods::Gloomers);
    shop.botDisplay = AddPreview(*shop.buttonSkin->page, Goods::Gloomers);
    Stock(shop.GBotShelf(), Goods::Gloomers, AddGrid(*shop.buttonSkin->page));
    Pages::OpenOnClick(*shop.buttonSkin->GetComponent<Button>(), shop.botDisplay->GetObject());
    // The preview is built with an empty name and no sprite, so the gloomer that a new player
    // starts with fills it until another is set.
    const Gloomer& firstGloomer = *Catalogues::Get().newPlayer.PlayerSelectedGBot;
    shop.botDisplay->itemIcon->sprite = firstGloomer.Img;
    shop.botDisplay->itemName->text = firstGloomer.Name;

    SceneObject& skinPage = *AddShopTab(shop, page, tabs, Goods::Skins).page;
    AddSkinBlurb(skinPage);
    Stock(shop.SkinShelf(), Goods::Skins, AddCarousel(skinPage));

    AddFreeGold(page.body);
    return page.root;
}

} // namespace gloomers::HomeParts
