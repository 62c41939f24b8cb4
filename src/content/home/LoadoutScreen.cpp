/*
 * Builds the page where a player chooses what to take into a match: a hero and a gun for humans,
 * or a gloomer for the other side. Each choice is a panel with its own SwipeSelector, which gets
 * the labels and picture it works on and is stepped by two arrows. The start button leads to the
 * home controller's PlayGame.
 */
#include "content/home/HomeParts.h"
#include "content/home/Pages.h"
#include "content/home/Scenery.h"
#include "engine/animation/Animator.h"
#include "match/base/ConstantString.h"
#include "screens/home/SwipeSelector.h"
#include "screens/home/UIHomeController.h"

namespace gloomers::HomeParts {
namespace {

struct PickerLook {
    const char* name;
    const char* heading;
    Vec2 pictureSize;
    Color color;
};

// Any kind other than Gun or Skin gets the gloomer's look, so a new kind of reward needs a branch
// of its own.
PickerLook LookOf(RewardType kind) {
    if (kind == RewardType::Gun)
        return {"GunPicker", "WEAPON", {560, 300}, Palette::Orange};
    return kind == RewardType::Skin ? PickerLook{"SkinPicker", "HERO", Vec2(350), Palette::Blue}
                                    : PickerLook{"GloomerPicker", "GLOOMER", Vec2(370), Palette::Purple};
}

// `side` is both the anchor and the choice of picture. The offset changes sign with it, so either
// arrow sits 24 units inside its edge.
Button& AddArrow(Kit::Host panel, std::string name, Vec2 side) {
    const bool left = side == Anchor::Left;
    return Kit::IconButton(panel, std::move(name), Placement::At(side, {left ? 24 : -24, 10}, {120, 150}),
                           left ? "left" : "right", Palette::Blue);
}

// `x` is the panel's offset from the middle of the page. At -460 and 460, two panels 860 wide
// leave a gap of 60 between them.
void AddPicker(Kit::Host body, float x, RewardType kind) {
    const PickerLook look = LookOf(kind);
    SceneObject& panel = Kit::Panel(body, look.name, Placement::Centered({x, 86}, {860, 600})).GetObject();
    // The right-hand panel pops in 0.08 later than the others, so a pair opens one after the
    // other.
    Kit::PopIn(panel, x > 0 ? 0.08f : 0);
    Kit::Rays(panel, Placement::Centered({0, 40}, Vec2(500)), look.color.WithAlpha(0.7f));
    Kit::Picture(panel, "Podium", Placement::Centered({0, -126}, {460, 144}), Scenery::Art("podium"));
    Image& banner = Kit::Panel(panel, "Banner", Placement::Around(Anchor::Top, {}, {360, 84}), look.color);
    Kit::Label(banner, "Heading", Placement::Fill(0, 8, 0, 0), look.heading, 48);

    auto& picker = panel.AddComponent<SwipeSelector>();
    picker.TpeRewrd = kind;
    picker.currentSelected = Kit::Picture(panel, "Picture", Placement::Centered({0, 56}, look.pictureSize));
    // Every picture gets an animator, but only a gun gets its controller here, the hover.
    auto& animator = picker.currentSelected->GetObject().AddComponent<Animator>();
    if (kind == RewardType::Gun)
        animator.SetController(AnimatorController::Load("animations/home/Hover"));
    // Hidden from the start and handed to the selector, as are the name and position labels, which
    // begin blank.
    picker.empty = Kit::Hide(Kit::Label(panel, "Empty", Placement::Centered({0, 56}, {480, 80}), "NOTHING YET", 56));
    picker.itemName = Kit::Label(panel, "Name", Placement::At(Anchor::Bottom, {0, 26}, {520, 76}), "", 60);
    picker.position =
        Kit::Label(panel, "Position", Placement::At(Anchor::BottomRight, {-30, 34}, {120, 56}), "", 40, Palette::Mist);
    picker.previous = AddArrow(panel, "Previous", Anchor::Left);
    picker.next = AddArrow(panel, "Next", Anchor::Right);
    picker.previous->onClick.Add(&picker, &SwipeSelector::MoveToPreviousElement);
    picker.next->onClick.Add(&picker, &SwipeSelector::MoveToNextElement);
}

} // namespace

// Any team but the human tag gets the gloomer page, with one picker in the middle.
SceneObject& BuildLoadout(const Home& home, const std::string& team, SceneObject& mapScreen) {
    const bool human = team == ConstantString::HUMAN_TAG;
    const Pages::Page page = Pages::MakePage(home.screen, human ? "HumanLoadout" : "GloomerLoadout", "LOADOUT");
    // Back leads to the map screen, not to the first panel.
    Pages::GoOnClick(page.back, page.root, mapScreen);
    if (human) {
        AddPicker(page.body, -460, RewardType::Skin);
        AddPicker(page.body, 460, RewardType::Gun);
    } else {
        AddPicker(page.body, 0, RewardType::GBot);
    }
    Pages::Briefing(page.body);
    Pages::MainButton(page.body, "Start", "START").onClick.Add(&home.controller, &UIHomeController::PlayGame);
    return page.root;
}

} // namespace gloomers::HomeParts
