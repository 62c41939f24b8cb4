// The hints at the start of a match. The clock stands until each is dismissed, which a tap on it always does.
#include "content/hud/DeviceFade.h"
#include "content/hud/HudParts.h"
#include "content/ui/KitControls.h"
#include "engine/ui/Joystick.h"
#include "screens/match/UIController.h"
#include "screens/tutorial/IngameTutorial.h"

namespace gloomers::HudParts {
namespace {

// Stands in only for a Maze match without a briefing text. A Jumpscare match without one gets no
// briefing at all.
constexpr const char* MazeBriefing = "Find the way out of the maze before the time is up.";

// Both wordings are needed even where they are the same, as in Hunting and Fleeing, because each
// device shows only its own label.
struct Lesson {
    const char* icon;
    const char* byTouch;
    const char* byKeys;
};

constexpr Lesson Moving{"speed", "Left stick\nto move", "W A S D\nto move"};
constexpr Lesson Looking{"eye", "Drag the screen\nto look", "Mouse\nto look"};
constexpr Lesson Shooting{"fire", "Red button\nto shoot", "Left click\nto shoot"};
constexpr Lesson Arming{"gun", "Find a gun,\nthen shoot", "Find a gun,\nthen click"};
constexpr Lesson Hunting{"human", "Run into humans\nto catch them", "Run into humans\nto catch them"};
constexpr Lesson Fleeing{"gloomer", "Stay away\nfrom gloomers", "Stay away\nfrom gloomers"};

/// Two labels in one place, of which the player's device shows one.
void AddWording(Kit::Host parent, const Placement& place, const char* byTouch, const char* byKeys, float fontSize,
                Color color) {
    DeviceFade::OnlyByTouch(Kit::Paragraph(parent, "ByTouch", place, byTouch, fontSize, color));
    DeviceFade::OnlyByKeys(Kit::Paragraph(parent, "ByKeys", place, byKeys, fontSize, color));
}

/// A card of three lessons, between the clock and the crosshair.
SceneObject& AddLessons(const Context& context, Kit::Host parent, std::string name, const Lesson& third,
                        IngameTutorial& tutorial) {
    // The hint is a hidden node around the card, so that showing it also activates the card with
    // its pop-in.
    SceneObject& hint = Kit::Hide(Kit::Node(parent, std::move(name)));
    Image& card = Kit::Panel(hint, "Card", Placement::Centered({0, 180}, {820, 280}));
    Kit::PopIn(card);
    // The whole card is the button. Both hints are built here, so dismissing either one calls
    // HideShotTut.
    Kit::MakeButton(card).onClick.Add(&tutorial, &IngameTutorial::HideShotTut);
    // Bound without a key name, as the prompt on the card already says what to do.
    BindKeys(context.keys, card, {Control::MouseLeft, Control::Enter, Control::PadRightTrigger});

    // Three cells and two gaps take 3 x 250 + 2 x 12 = 774 of the 820 - 2 x 20 = 780 inside the
    // card. The 76 kept free at the bottom hold the prompt, which reaches from 20 to 72.
    auto& row = Kit::Row(card, "Lessons", Placement::Fill(20, 76, 20, 20), 12);
    for (const Lesson& lesson : {Moving, Looking, third}) {
        Image& cell = Kit::Well(row, "Lesson", Placement::Centered({}, {250, 182}));
        Kit::Icon(cell, lesson.icon, Placement::At(Anchor::Top, {0, -10}, Vec2(86)));
        // The icon ends 10 + 86 = 96 below the cell's top, and the wording starts at 98.
        AddWording(cell, Placement::Fill(8, 8, 8, 98), lesson.byTouch, lesson.byKeys, 29, Palette::White);
    }
    SceneObject& prompt = Kit::Node(card, "Prompt", Placement::Around(Anchor::Bottom, {0, 46}, {700, 52}));
    AddWording(prompt, Placement::Fill(), "TAP HERE TO START", "CLICK TO START", 40, Palette::Yellow);
    Kit::Pulse(prompt);
    return hint;
}

SceneObject& AddBriefing(const Context& context, Kit::Host parent, IngameTutorial& tutorial) {
    const Kit::Popup popup = Kit::MakePopup(parent, "Briefing", "YOUR MISSION", {1040, 600}, Palette::Purple);
    Image& well = Kit::Well(popup.card, "Well", Placement::Fill(40, 200, 40, 90));
    Kit::Icon(well, context.settings.objectiveIcon, Placement::At(Anchor::Left, {40, 0}, Vec2(190)));
    const std::string& briefing = context.settings.briefing;
    Text& text =
        Kit::Paragraph(well, "Text", Placement::Fill(270, 24, 36, 24), briefing.empty() ? MazeBriefing : briefing, 44);
    text.style.alignment = Anchor::Left;

    Button& go = Kit::TextButton(popup.card, "Go", Placement::At(Anchor::Bottom, {0, 44}, {440, 126}), "LET'S GO!",
                                 Palette::Green, "play");
    // A Maze match ends its briefing through a different method from the other modes, so the
    // choice here must agree with the mode that opened it.
    go.onClick.Add(&tutorial,
                   context.mod == GameMod::Maze ? &IngameTutorial::HideLevelTut : &IngameTutorial::HideLevelTutLess);
    BindKeys(context.keys, go, {Control::Enter, Control::Space, Control::PadSouth}, "ENTER");
    return popup.root;
}

} // namespace

void AddHints(const Context& context, Kit::Host parent) {
    // On an object of its own, where it can be found while the HUD is hidden.
    IngameTutorial& tutorial = SceneObject::Create("IngameTutorial").AddComponent<IngameTutorial>();
    // In these modes the first card teaches keeping away instead of shooting, and only these modes
    // can have a briefing.
    const bool unarmed = context.mod == GameMod::Maze || context.mod == GameMod::Jumpscare;
    const Lesson& fighting = context.mod == GameMod::InfinityMaze ? Arming : Shooting;
    // The mode alone picks the third lesson here, and the player's side picks it for the next
    // card. In a Survival match, a monster thus has Shooting on this one and Hunting on the other.
    tutorial.shotTut = AddLessons(context, parent, "ShootHint", unarmed ? Fleeing : fighting, tutorial);
    tutorial.lessTut = AddLessons(context, parent, "MoveHint", context.monsterSide ? Hunting : Fleeing, tutorial);
    // The hand is added to the fire button, so hud.RightControl must be set before the hints are
    // built.
    SceneObject& hand = Kit::PointingHand(*context.hud.RightControl, "Lesson", {20, -20});
    DeviceFade::OnlyByTouch(hand);
    // The hand is not a child of the hint, so it has to be told to follow it. It is seen only
    // while that hint is up and the player uses touch.
    ShowWith(*tutorial.shotTut, hand);
    // A Maze match waits for its briefing to be dismissed, so it must have one.
    if (context.mod == GameMod::Maze || (unarmed && !context.settings.briefing.empty()))
        tutorial.levelTut = AddBriefing(context, parent, tutorial);
}

} // namespace gloomers::HudParts
