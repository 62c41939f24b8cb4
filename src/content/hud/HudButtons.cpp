// The buttons that only a match has: bomb, interact, the offers and the views.
#include "content/hud/HudParts.h"
#include "content/ui/KitControls.h"
#include "match/actors/CharacterStats.h"
#include "match/driver/GameManager.h"
#include "screens/match/UIBombThrow.h"
#include "screens/match/UIController.h"
#include "screens/match/UIInteract.h"

namespace gloomers::HudParts {
namespace {

using Vandor::GameManager;

// Three offers of this size with two gaps take 3 x 116 + 2 x 26 = 400 of the tool row's width.
constexpr Vec2 ToolSize{116, 116};
constexpr float ToolSpacing = 26;
constexpr Vec2 InteractPosition{-610, 440};

// The disc carries both the bomb component and the button that calls it, and it is also what the
// HUD holds as throwBombBtn, so hiding that object takes the count, the ad badge and the
// component's updates with it.
void AddBomb(const Context& context, Kit::Host parent) {
    Image& disc = AddControlDisc(parent, "Bomb", {-320, 540}, 140, "bomb");
    UIBombThrow& bombs = disc.GetObject().AddComponent<UIBombThrow>();
    bombs.bombCount = Kit::Label(disc, "Count", Placement::Around(Anchor::TopLeft, {14, -14}, {90, 44}), "", 36);
    bombs.adsIcon = Kit::AdBadge(disc).GetObject();
    Kit::MakeButton(disc).onClick.Add(&bombs, &UIBombThrow::ThrowBomb);
    BindKeys(context.keys, disc, {Control::G, Control::PadLeftShoulder}, "G");
    context.hud.throwBombBtn = disc.GetObject();
}

void AddInteract(const Context& context, Kit::Host parent) {
    SceneObject& group = Kit::Node(parent, "Interaction");
    // The component sits on the group, which stays active, and not on the button or the progress
    // disc. Both of those start hidden, and a component on a hidden object would get no updates
    // with which to show it again.
    UIInteract& interact = group.AddComponent<UIInteract>();
    const Placement place = Placement::Around(Anchor::BottomRight, InteractPosition, Vec2(180));

    Button& button = Kit::IconButton(group, "Interact", place, "hand", Palette::Green);
    button.GetComponent<Image>()->shape.cornerRadius = ShapeStyle::Round;
    button.onClick.Add(&interact, &UIInteract::OnInteract);
    Kit::PopIn(button);
    BindKeys(context.keys, button, {Control::F, Control::PadWest}, "F");
    interact.button = Kit::Hide(button);
    // A child of the button, so the pointing hand can be seen only while the button is shown.
    interact.tutorial = Kit::PointingHand(button, "Lesson", {30, -20});

    Image& disc =
        Kit::Box(group, "Holding", Placement::Centered({0, -170}, Vec2(170)), Palette::Glass, ShapeStyle::Round);
    Kit::Icon(disc, "hand", Placement::Fill(42));
    interact.fill = Kit::Box(disc, "Fill", Placement::Fill(6), Palette::Green, ShapeStyle::Round);
    // The fill is 170 - 2 x 6 = 158 across, and the ring width leaves only a band of 18 along its
    // edge. With a radial fill, an amount of 0 draws nothing and 0.5 draws half the circle.
    interact.fill->shape.ringWidth = 18;
    interact.fill->fillMethod = FillMethod::Radial;
    interact.fill->fillAmount = 0;
    interact.progress = Kit::Hide(disc);
    context.hud.interactContainer = interact;
}

struct Tool {
    const char* name;
    const char* icon;
    Color color;
    std::vector<Control> controls;
    const char* keyName;
};

// Makes one button of the row, with its click action and its keys. The position stays zero because
// the row lays out its children; only the size counts. The action is kept for later clicks, so it
// must not capture the context by reference: that is a local of BuildHud and is gone by then. The
// callers capture the HUD or a Ref to the player instead.
Button& AddTool(const Context& context, Kit::Host row, const Tool& tool, std::function<void()> action) {
    Button& button = Kit::IconButton(row, tool.name, Placement::Centered({}, ToolSize), tool.icon, tool.color);
    button.onClick.Add(&context.hud, std::move(action));
    BindKeys(context.keys, button, tool.controls, tool.keyName);
    return button;
}

void AddOffers(const Context& context, Kit::Host tools) {
    UIController& hud = context.hud;
    // The offers have a row of their own inside the tool row, so that the HUD can show or hide
    // them together through RewardUIContainer.
    auto& row = Kit::Row(tools, "Offers", Placement::Centered({}, ToolSize), ToolSpacing);
    row.fitWidth = true;
    Kit::AdBadge(AddTool(context, row, {"ShieldOffer", "shield", Palette::Orange, {Control::Z, Control::PadUp}, "Z"},
                         [&hud] { hud.GetShieldByAd(true); }));
    Kit::AdBadge(AddTool(context, row, {"AmmoOffer", "ammo", Palette::Orange, {Control::V, Control::PadDown}, "V"},
                         [&hud] { hud.GetArmosByAd(); }));
    Kit::AdBadge(AddTool(context, row, {"BazookaOffer", "bazooka", Palette::Orange, {Control::T}, "T"},
                         [&hud] { hud.GetBazookaByAd(); }));
    hud.RewardUIContainer = row.GetObject();
}

// Fills the row under the top right corner: the hint first, then the map in a Maze match, the
// camera switch for the monster side, and the offers last. The row is aligned to the right, so a
// match with fewer tools leaves its gap at the left end.
void AddTools(const Context& context, Kit::Host parent) {
    UIController& hud = context.hud;
    // Without the enemy counter, the row takes its place.
    const float top = context.mod == GameMod::Jumpscare ? -30 : -146;
    // The two values of top differ by 116, the height of one tool: the row starts 30 below the
    // edge in a Jumpscare match and 146 below it otherwise.
    auto& row = Kit::Row(parent, "Tools", Placement::At(Anchor::TopRight, {-30, top}, {700, ToolSize.y}), ToolSpacing);
    row.childAlignment = Anchor::Right;

    // The HUD keeps the hint button's object, and the badge below is added through that reference,
    // so the assignment has to come first.
    hud.hint = AddTool(context, row, {"Hint", "hint", Palette::Purple, {Control::H, Control::PadSelect}, "H"}, [&hud] {
                   hud.ShowHint();
               }).GetObject();
    Kit::AdBadge(*hud.hint);
    if (context.mod == GameMod::Maze)
        AddTool(context, row, {"Overview", "map", Palette::Blue, {Control::M, Control::PadSelect}, "M"},
                [] { GameManager::Ins().MazeEyeFunction(); });
    if (context.monsterSide)
        AddTool(context, row, {"SwitchCamera", "camera", Palette::Blue, {Control::V, Control::PadUp}, "V"},
                [player = Ref(context.player)] {
                    player->ToggleFpsCamView = !player->ToggleFpsCamView;
                    GameManager::Ins().GBotTpsToFps();
                });
    AddOffers(context, row);
}

} // namespace

// Parent is the controls' layer, whose origin for these buttons is the screen's safe area. Besides
// adding the buttons, this sets throwBombBtn, interactContainer, hint and RewardUIContainer on the
// HUD, which are empty until it has run.
void AddActionButtons(const Context& context, Kit::Host parent) {
    Button& settings = Kit::IconButton(parent, "OpenSettings",
                                       Placement::At(Anchor::TopLeft, {24, -24}, Vec2(Kit::TouchSize)), "settings");
    settings.onClick.Add(&context.hud, &UIController::OpenSetting);
    BindKeys(context.keys, settings, {Control::Escape, Control::PadStart}, "ESC");

    AddBomb(context, parent);
    AddInteract(context, parent);
    AddTools(context, parent);
}

} // namespace gloomers::HudParts
