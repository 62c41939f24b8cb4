/*
 * Builds the settings, rating and gun offer popups of the home screen and connects their buttons
 * to the components that act on them. Popups are built once and then shown or hidden, so text that
 * changes is refreshed by callbacks. The gun functions share lists of pointers to GunData that
 * they do not own, so that data must outlive the popups. Each list is moved into its component
 * last, after the cards and captions have read it.
 */
#include "content/ads/AdsContent.h"
#include "content/home/HomeParts.h"
#include "content/home/Pages.h"
#include "content/home/Scenery.h"
#include "content/home/SettingsRow.h"
#include "content/home/Touches.h"
#include "content/ui/KitControls.h"
#include "match/data/DataManager.h"
#include "screens/home/UIHomeController.h"
#include "screens/home/offers/AdsWeaponButton.h"
#include "screens/home/offers/UIGunPack.h"
#include "screens/home/offers/UIRateUs.h"

#include <fmt/format.h>

namespace gloomers::HomeParts {
namespace {

constexpr int StarCount = 5;

// Keeps the buttons at the foot of a popup on one line. Two of width 380 at -210 and 210 have a
// gap of 40 between them.
Placement FootButton(float x, float width) {
    return Placement::At(Anchor::Bottom, {x, 44}, {width, 130});
}

/// A popup that celebrates a reward and closes with "OK".
Kit::Popup MakeRewardPopup(const Home& home, std::string name, std::string title, Vec2 size) {
    const Kit::Popup popup = Kit::MakePopup(home.screen, std::move(name), std::move(title), size, Palette::Green);
    AddFanfare(popup.root);
    Pages::CloseOnClick(Kit::TextButton(popup.card, "Ok", FootButton(0, 380), "OK"), popup.root);
    return popup;
}

/// Child 0 is its glow and child 1 the gun's picture.
void AddGunCard(Kit::Host row, const GunData& gun) {
    Image& card = Kit::Picture(row, gun.ShopName, Placement::Centered({}, {333, 360}), Scenery::Art("slot_heavy"));
    // The glow and the picture must be created first and in this order, because that gives them
    // the child numbers named above. A new child belongs after them.
    Kit::Rays(card, Placement::Centered({0, 30}, Vec2(290)), Palette::Cream);
    Kit::Picture(card, "Picture", Placement::Centered({0, 30}, Vec2(310)), gun.GunThumb);
    Kit::Label(card, "Name", Placement::At(Anchor::Bottom, {0, 36}, {290, 60}), gun.ShopName, 46);
}

// The pointers are dereferenced at once, so none may be null. An empty list gives an empty row.
// The cards keep the order of `guns`, so child n of the row belongs to guns[n].
SceneObject& AddGunRow(Kit::Host card, const std::vector<const GunData*>& guns, float y) {
    SceneObject& row = Kit::Row(card, "Guns", Placement::Centered({0, y}, {1100, 360})).GetObject();
    for (const GunData* gun : guns)
        AddGunCard(row, *gun);
    return row;
}

/// "1/3": how many of the ads for a gun have been watched.
std::string AdProgress(const GunData& gun) {
    // A gun the player has no record of yet is not an error. Its count then comes from the gun's
    // own data.
    const GunModel* progress = DataManager::Instance()->playerModel.FindGun(gun.Id);
    return fmt::format("{}/{}", progress ? progress->CurrentAds : gun.CurrentAds, gun.TotalAds);
}

// The popup isn't told which gun was won. It works that out from the sprite that the offer puts
// into rewardGunImage.
void AddGunRewardPopup(const Home& home, AdsWeaponButton& offer, const std::vector<const GunData*>& guns) {
    const Kit::Popup popup = MakeRewardPopup(home, "GunReward", "NEW WEAPON", {900, 720});
    Kit::Rays(popup.card, Placement::Centered({0, 80}, Vec2(440)));
    Image& picture = Kit::Picture(popup.card, "Picture", Placement::Centered({0, 90}, {620, 310}));
    Text& caption = Kit::Label(popup.card, "Caption", Placement::Centered({0, -124}, {800, 70}), "", 50);
    // The list is captured by value, as the caller moves its own copy away afterwards. If no gun's
    // GunImg matches the picture, the caption keeps its last text, and if several share a sprite
    // the last one in the list wins. A gun not yet owned with one of three ads seen reads "<name>:
    // 1/3 ads watched".
    caption.GetObject().AddComponent<Mirror>([&picture, &caption, guns] {
        for (const GunData* gun : guns) {
            if (gun->GunImg == picture.sprite) {
                const bool owned = DataManager::Instance()->playerModel.OwnsGun(gun->Id);
                caption.text = gun->ShopName + (owned ? " is yours!" : ": " + AdProgress(*gun) + " ads watched");
            }
        }
    });
    offer.rewardGO = popup.root;
    offer.rewardGunImage = picture;
    AddAdSlot(popup.root, popup.content, "mrec_new_weapon");
}

} // namespace

// Returns the hidden or shown root for the caller to open, and the close button only deactivates
// it.
SceneObject& BuildSettings(const Home& home) {
    const Kit::Popup popup = Kit::MakePopup(home.screen, "Settings", "SETTINGS", {900, 460}, Palette::Blue);
    AddSettingSwitches(popup.card, Placement::Centered({0, -20}, {720, 240}));
    Pages::CloseOnClick(Kit::CloseButton(popup.card), popup.root);
    AddAdSlot(popup.root, popup.content, "mrec_setting");
    return popup.root;
}

// UIRateUs deals with the rating itself, while the callbacks made here switch the popup between
// asking and thanking.
void BuildRateUs(const Home& home, std::string storeAddress) {
    const Kit::Popup popup = Kit::MakePopup(home.screen, "RateUs", "HAVING FUN?", {1000, 780});
    auto& rateUs = popup.root.AddComponent<UIRateUs>();
    rateUs.whiteStar = Kit::IconSprite("star");
    rateUs.originStar = Kit::IconSprite("star_empty");
    rateUs.storeAddress = std::move(storeAddress);
    Scenery::GloomerFace(popup.card, "Face", Placement::Centered({0, 200}, Vec2(230)), 3);
    Text& text = Kit::Paragraph(popup.card, "Text", Placement::Centered({0, 40}, {860, 70}), "", 44);
    SceneObject& stars = Kit::Row(popup.card, "Stars", Placement::Centered({0, -90}, {860, 150}), 14).GetObject();
    for (int i = 0; i < StarCount; ++i) {
        Image& star = Kit::Picture(stars, fmt::format("Star{}", i + 1), Placement::Centered({}, Vec2(146)));
        // The handler gets the index from 0 to 4, matching the star's place in _starScore,
        // although the objects are named Star1 to Star5.
        Kit::MakeButton(star).onClick.Add(&rateUs, [&rateUs, i] { rateUs.StarRateHandler(i); });
        rateUs._starScore.emplace_back(star);
    }
    SceneObject& asking = Kit::Node(popup.card, "Asking");
    Kit::TextButton(asking, "Later", FootButton(-210, 380), "LATER", Palette::Grey)
        .onClick.Add(&rateUs, &UIRateUs::Later);
    Button& rate = Kit::TextButton(asking, "Rate", FootButton(210, 380), "RATE", Palette::Green, "star");
    rate.onClick.Add(&rateUs, &UIRateUs::Rate);

    // The thanks are all that a player sees of a rating where there is no store to open.
    Button& ok = Kit::TextButton(popup.card, "Ok", FootButton(0, 380), "OK");
    Pages::CloseOnClick(ok, popup.root);
    // LATER and RATE share the foot of the card with OK, so exactly one of the two groups is
    // active at a time. The lambda holds references to scene objects and can be copied into
    // several listeners.
    const auto setThanking = [&text, &asking, &ok](bool thanking) {
        text.text = thanking ? "Thank you for the stars!" : "Tell us how you like Gloomers!";
        asking.SetActive(!thanking);
        ok.GetObject().SetActive(thanking);
    };
    // Returns the popup to its question whenever it is shown. Without this, a popup that was
    // closed after a rating would come back with its thanks. It also supplies the first text,
    // which is empty until then.
    popup.root.AddComponent<WhenShown>([setThanking] { setThanking(false); });
    rate.onClick.Add(&rateUs, [setThanking] { setThanking(true); });
    // A tap on a star thanks the player straight away and hides RATE. These listeners are added
    // after the ones that call StarRateHandler.
    for (const Ref<Image>& star : rateUs._starScore)
        star->GetComponent<Button>()->onClick.Add(&rateUs, [setThanking] { setThanking(true); });
    AddAdSlot(popup.root, popup.content, "mrec_rate_us");
    home.controller.rateUs = rateUs;
}

// Makes two popups with the same row of guns: the offer, and the reward that UIGunPack reaches
// through rewardItems.
void BuildGunPack(const Home& home, std::vector<const GunData*> guns) {
    const Kit::Popup popup = Kit::MakePopup(home.screen, "GunPack", "WEAPON PACK", {1220, 780});
    auto& pack = popup.root.AddComponent<UIGunPack>();
    Kit::Paragraph(popup.card, "Text", Placement::Centered({0, 268}, {1000, 64}), "One ad, and they are all yours!",
                   44);
    AddGunRow(popup.card, guns, 26);
    Button& take = Kit::TextButton(popup.card, "Take", FootButton(0, 500), "GET ALL", Palette::Green, "ad");
    Kit::Pulse(take, 0.03f);
    take.onClick.Add(&pack, &UIGunPack::OnWatchAds);
    Pages::CloseOnClick(Kit::CloseButton(popup.card), popup.root);
    AddAdSlot(popup.root, popup.content, "mrec_item_offer");

    const Kit::Popup reward = MakeRewardPopup(home, "PackReward", "UNLOCKED!", {1220, 700});
    pack.rewardItems = reward.root.AddComponent<UIRewardItems>();
    // The row's transform is handed over so that its cards can be reached as children, in the same
    // order as pack.guns.
    pack.rewardItems->guns = AddGunRow(reward.card, guns, 56).GetTransform();
    // Both rows have been built by now. Moving the list any earlier would leave them without
    // cards.
    pack.guns = std::move(guns);
    home.controller.gunPack = pack;
}

// The offer is a button placed straight into `parent`, with only its reward in a popup. The gun's
// picture starts empty, because AdsWeaponButton decides which gun is on offer.
void BuildGunOffer(const Home& home, Kit::Host parent, const Placement& place, std::vector<const GunData*> guns) {
    Image& face = Kit::Picture(parent, "GunOffer", place, Scenery::Art("slot_heavy"));
    auto& offer = face.GetObject().AddComponent<AdsWeaponButton>();
    Kit::MakeButton(face).onClick.Add(&offer, &AdsWeaponButton::OnUnlockGun);
    Kit::Rays(face, Placement::Centered({0, 10}, Vec2(220)), Palette::Cream);
    offer.gunImage = Kit::Picture(face, "Picture", Placement::Centered({0, 12}, {224, 124}));
    offer.tweenTransform = offer.gunImage->GetTransform();
    Kit::Label(face, "Title", Placement::At(Anchor::Top, {0, -12}, {220, 44}), "FREE GUN", 38);
    offer.unlock = Kit::Icon(face, "lock", Placement::Around(Anchor::TopLeft, {6, -8}, Vec2(64))).GetObject();
    Text& progress = Kit::Counter(face, "Watch", Placement::At(Anchor::Bottom, {0, 24}, {180, 56}), "ad", "");
    // Counter returns the text inside the plate, so its parent is stored to let the whole plate be
    // switched, icon included.
    offer.adsButton = progress.GetTransform().Parent()->GetObject();
    progress.GetObject().AddComponent<Mirror>([&offer, &progress] {
        // With no gun on offer the counter keeps its previous text.
        if (const GunData* gun = offer.OfferedGun())
            progress.text = AdProgress(*gun);
    });
    AddGunRewardPopup(home, offer, guns);
    offer.gunDatats = std::move(guns);
}

} // namespace gloomers::HomeParts
