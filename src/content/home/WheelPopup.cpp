/*
 * Builds the lucky wheel popup around one SpinController: the disc with its prizes, the two spin
 * buttons, and the panel that announces a win. The builders only create parts and store them in
 * the controller, which the buttons then call. They run in that order so that the prize panel
 * covers the wheel and the buttons when it is shown.
 */
#include "content/ads/AdsContent.h"
#include "content/home/HomeParts.h"
#include "content/home/Pages.h"
#include "content/home/Scenery.h"
#include "content/home/Touches.h"
#include "engine/scene/Random.h"
#include "match/data/DataManager.h"
#include "screens/home/SpinController.h"
#include "screens/home/UIHomeController.h"

namespace gloomers::HomeParts {
namespace {

constexpr float WheelSize = 660;

/// The sectors run clockwise from the top, so that turning the wheel by a sector's angle brings it under the pointer.
SpinerSlot& AddSlot(Kit::Host wheel, const SpinSlotData& prize, float degrees) {
    SceneObject& spoke = Kit::Node(wheel, "Slot", Placement::Centered({}, {}));
    // The spoke turns about the wheel's centre, so its parts need only a distance upwards. The
    // minus makes larger angles go clockwise.
    spoke.GetTransform().SetLocalEulerAngles({0, 0, -degrees});
    // Types other than Gold read RankAmount. An amount above zero gets a small picture with a
    // number; without one, a gun is drawn larger and tilted, and the rest just larger.
    const int amount = prize.SlotType == SpinType::Gold ? prize.GoldAmount : prize.RankAmount;
    if (amount > 0) {
        Kit::Picture(spoke, "Picture", Placement::Centered({0, 228}, Vec2(86)), prize.SlotImg);
        Kit::Label(spoke, "Amount", Placement::Centered({0, 160}, {116, 50}), std::to_string(amount), 42);
    } else if (prize.SlotType == SpinType::Gun) {
        Kit::Picture(spoke, "Picture", Placement::Centered({0, 198}, Vec2(180)), prize.SlotImg)
            .GetTransform()
            .SetLocalEulerAngles({0, 0, 50});
    } else {
        Kit::Picture(spoke, "Picture", Placement::Centered({0, 206}, Vec2(130)), prize.SlotImg);
    }
    auto& slot = spoke.AddComponent<SpinerSlot>();
    slot.spinData = prize;
    return slot;
}

void AddWheel(SpinController& spin, Kit::Host card) {
    SceneObject& stand = Kit::Node(card, "Stand", Placement::Centered({-236, -34}, Vec2(WheelSize)));
    Image& wheel = Kit::Picture(stand, "Disc", Placement::Fill(), Scenery::Art("wheel"));
    const std::vector<SpinSlotData>& prizes = Catalogues::Get().wheel.ListSlotData;
    const float sector = 360 / static_cast<float>(prizes.size());
    // The number of slots so far gives each slot its index, so Slots must be empty beforehand. The
    // half puts a prize in the middle of its sector: with eight prizes they stand at 22.5, 67.5
    // and so on.
    for (const SpinSlotData& prize : prizes)
        spin.Slots.emplace_back(AddSlot(wheel, prize, sector * (static_cast<float>(spin.Slots.size()) + 0.5f)));
    // A spin always turns about as far, so where the wheel stands decides the first prize of a visit.
    wheel.GetTransform().SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
    spin.wheelTransform = wheel.GetTransform();
    // Belongs to the stand and not to the disc, so it keeps still while the wheel turns.
    Kit::Picture(stand, "Pointer", Placement::Around(Anchor::Top, {0, -18}, {88, 110}), Scenery::Art("wheel_pointer"));
}

void AddButtons(SpinController& spin, Kit::Host card) {
    constexpr float x = 350;
    Kit::Icon(card, "gift", Placement::Centered({x, 220}, Vec2(150)));
    Text& hint = Kit::Paragraph(card, "Hint", Placement::Centered({x, 84}, {420, 120}), "", 42);
    Button& gold = Kit::BlankButton(card, "SpinGold", Placement::Centered({x, -90}, {430, 170}), Palette::Green);
    Kit::Label(gold, "Label", Placement::At(Anchor::Top, {0, -12}, {380, 70}), "SPIN", 60);
    spin.price = Kit::Counter(gold, "Price", Placement::At(Anchor::Bottom, {0, 26}, {240, 58}), "coin", "");
    gold.onClick.Add(&spin, &SpinController::SpinWheelGold);
    hint.GetObject().AddComponent<Mirror>([&spin, &hint] {
        const bool affordable = DataManager::Instance()->playerData.Gold >= SpinController::Price();
        spin.price->color = affordable ? Palette::White : Palette::TooDear;
        // The cheerful hint also holds during a spin; otherwise paying the last gold would bring
        // up "Not enough gold?" while the wheel still turns.
        hint.text = affordable || spin.IsSpinning() ? "Every spin\nwins a prize!" : "Not enough gold?\nSpin for free!";
    });
    Kit::TextButton(card, "SpinAd", Placement::Centered({x, -270}, {430, 130}), "FREE SPIN", Palette::Orange, "ad")
        .onClick.Add(&spin, &SpinController::SpinWheelAds);
}

void AddPrizePanel(SpinController& spin, Kit::Host card) {
    Image& veil = Kit::Box(card, "Prize", Placement::Fill(6), Palette::Well, 32);
    // Catches touches, so the spin buttons beneath can't be pressed while the prize is on show.
    veil.raycastTarget = true;
    AddFanfare(veil.GetObject());
    Kit::Rays(veil, Placement::Centered({0, -20}, Vec2(720)));
    Kit::Label(veil, "Title", Placement::At(Anchor::Top, {0, -80}, {800, 110}), "YOU WON!", 96, Palette::Yellow);
    // The largest prizes then clear the title.
    SceneObject& stage = Kit::Node(veil, "Stage", Placement::Centered({0, -20}, {}));
    stage.GetTransform().SetLocalScale(Vec3(0.88f));
    // Has neither sprite nor size yet; both depend on the prize that is won.
    spin.itemSprite = Kit::Picture(stage, "Picture", Placement::Centered({}, {}));
    Kit::PopIn(*spin.itemSprite);
    spin.rewardAmount = Kit::Label(veil, "Amount", Placement::Centered({0, -226}, {600, 110}), "", 100);
    spin.rewardName = Kit::Label(veil, "Name", Placement::Centered({0, -320}, {700, 80}), "", 60, Palette::Cream);
    // Hidden until there is a prize; showing it again is what sets off the fanfare.
    spin.rewardGO = Kit::Hide(veil);
    spin.spriteCoin = Kit::IconSprite("coins");
}

} // namespace

SceneObject& BuildWheel(const Home& home) {
    const Kit::Popup popup = Kit::MakePopup(home.screen, "Wheel", "LUCKY WHEEL", {1200, 800}, Palette::Purple);
    auto& spin = popup.root.AddComponent<SpinController>();
    spin.homeController = home.controller;
    AddWheel(spin, popup.card);
    AddButtons(spin, popup.card);
    AddPrizePanel(spin, popup.card);
    // Must follow AddPrizePanel: as the last sibling, the title's parent is drawn over what was
    // added before it.
    popup.title.GetTransform().Parent()->SetAsLastSibling();
    Pages::CloseOnClick(Kit::CloseButton(popup.card), popup.root);
    AddAdSlot(popup.root, popup.content, "mrec_spin");
    return popup.root;
}

} // namespace gloomers::HomeParts
