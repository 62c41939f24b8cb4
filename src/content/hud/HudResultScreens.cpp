/*
 * Builds the win and lose popups from one recipe and hands their parts to the HUD's controller.
 * AddResult lays out emblem, headline, gold, rank and the bonus row, in which a marker swings over
 * multiplier bands until the claim button stops it. The popup's UISlider ties this together:
 * AddBands, AddSkips and AddClaim supply its parts, and its IsLose flag has to be set before
 * AddSkips reads it. AddResultScreens then adds the headline texts and stores the references. The
 * losing screen's restart is bound to the killed canvas, which must exist by then.
 */
#include "content/hud/HudParts.h"
#include "content/ui/KitControls.h"
#include "match/data/DataManager.h"
#include "screens/match/UIController.h"
#include "screens/match/UIKilledCanvas.h"
#include "screens/match/UISlider.h"

#include <fmt/core.h>

namespace gloomers::HudParts {
namespace {

// The width holds the bottom row: a skip button from 40 to 310, the claim button from 340 to 780,
// and the second skip button from 810 to 1080.
constexpr Vec2 CardSize{1120, 860};
/// See-through, since the card takes the winners' colour.
constexpr Color Hollow = Palette::Ink.WithAlpha(0.55f);
/// By multiplier, from 1.
constexpr Color BandColors[] = {Palette::Blue, Palette::Green, Palette::Yellow};

// What AddResultScreens needs from a finished popup. These are references into the scene, so they
// are good only as long as the popup exists.
struct ResultScreen {
    Kit::Popup popup;
    /// Beside the emblem: for a line that says who won.
    SceneObject& headline;
    Text& gold;
    Text& rank;
};

// Lays the bands end to end and puts the marker's slider over them. The same UISlider::Bands sets
// the widths, so what the player sees matches the limits in that table.
Slider& AddBands(Kit::Host parent) {
    SceneObject& bar = Kit::Node(parent, "Bands", Placement::At(Anchor::Top, {0, -104}, {940, 92}));
    float start = 0;
    for (const UISlider::Band& band : UISlider::Bands) {
        // Anchors are shares of the bar: a band from 0.25 to 0.5 would take 235 of the 940, less 2
        // for a gap. The limits must rise from band to band, and a multiplier must be from 1 to 3,
        // as it picks the colour at its value less one.
        Image& slab = Kit::Panel(bar, "Band", {{start, 0}, {band.upTo, 1}, Anchor::Center, {}, {-2, 0}},
                                 BandColors[band.multiplier - 1]);
        slab.shape.cornerRadius = 20;
        slab.shape.gloss = 0.26f;
        Kit::Label(slab, "Multiplier", Placement::Fill(0, 8, 0, 0), fmt::format("x{}", band.multiplier),
                   40 + 8.0f * band.multiplier);
        // The next band begins where this one ended.
        start = band.upTo;
    }
    Slider& slider = bar.AddComponent<Slider>();
    // Only the swing moves it.
    slider.SetEnabled(false);
    slider.handle = Kit::Icon(bar, "marker", Placement::Around(Anchor::TopLeft, {0, 8}, Vec2(72))).GetRect();
    return slider;
}

// Builds the claim button and gives the UISlider its bonus text, ad mark and pointing hand. The
// click goes to PauseSlider on the slider and not to the HUD's controller.
void AddClaim(const Context& context, Kit::Host card, UISlider& bonus) {
    Button& claim = Kit::BlankButton(card, "Claim", Placement::At(Anchor::Bottom, {0, 44}, {440, 144}), Palette::Green);
    Kit::Label(claim, "Label", Placement::At(Anchor::Top, {0, -14}, {300, 44}), "CLAIM", 38);
    Kit::Icon(claim, "coin", Placement::Around(Anchor::Bottom, {-84, 52}, Vec2(68)));
    bonus.gold = Kit::Label(claim, "Bonus", Placement::Around(Anchor::Bottom, {50, 52}, {180, 64}), "", 60,
                            Palette::Yellow, Anchor::Left);
    Image& adMark = Kit::AdBadge(claim);
    adMark.GetRect().SetSizeDelta(Vec2(84));
    bonus.adsIcon = adMark.GetObject();
    bonus.Tutorial = Kit::PointingHand(claim, "Lesson", {170, 0});
    claim.onClick.Add(&bonus, &UISlider::PauseSlider);
    BindKeys(context.keys, claim, {Control::Enter, Control::PadNorth}, "ENTER");
    bonus.button = claim;
}

// Builds the two ways on without the bonus. Labels, handlers and keys follow bonus.IsLose, which
// is read here once, so a later change of the flag has no effect on them.
void AddSkips(const Context& context, Kit::Host card, UISlider& bonus) {
    // One hidden object holds both buttons, so that the slider can reveal them together through
    // nextButton.
    SceneObject& skips = Kit::Hide(Kit::Node(card, "Skips"));
    constexpr Vec2 size{270, Kit::TouchSize};
    constexpr float fontSize = 38;
    Button& home = Kit::TextButton(skips, "NoThanks", Placement::At(Anchor::BottomLeft, {40, 60}, size), "NO THANKS",
                                   Palette::Grey, {}, fontSize);
    // Both outcomes lead to the menu, but through different handlers of the controller.
    home.onClick.Add(&context.hud, bonus.IsLose ? &UIController::BackToMenu : &UIController::BackToMenuWin);
    BindKeys(context.keys, home, {Control::Escape, Control::PadEast}, "ESC");
    Kit::PopIn(home);

    // The winner's way on leads home, where the next match is chosen.
    Button& next =
        Kit::TextButton(skips, bonus.IsLose ? "Restart" : "Home", Placement::At(Anchor::BottomRight, {-40, 60}, size),
                        bonus.IsLose ? "RESTART" : "HOME", Palette::Blue, bonus.IsLose ? "" : "home", fontSize);
    // The component is looked up now and not at the click, so the killed canvas must already carry
    // its UIKilledCanvas.
    if (bonus.IsLose)
        next.onClick.Add(&*context.hud.killedCanvas->GetComponent<UIKilledCanvas>(), &UIKilledCanvas::HandlerRestart);
    else
        next.onClick.Add(&context.hud, &UIController::ReplayGame);
    // R restarts wherever it is offered, so the way home has a key of its own.
    if (bonus.IsLose)
        BindKeys(context.keys, next, {Control::R, Control::PadWest}, "R");
    else
        BindKeys(context.keys, next, {Control::N, Control::PadWest}, "N");
    Kit::PopIn(next);
    bonus.nextButton = skips;
}

// Builds either screen; the flag picks name, title, emblem and, through IsLose, the buttons.
// Headline, gold and rank texts are left empty for the caller and the controller to fill.
ResultScreen AddResult(const Context& context, Kit::Host parent, bool won) {
    const Kit::Popup popup =
        MakeEndPopup(context, parent, won ? "Win" : "Lose", won ? "VICTORY!" : "TIME'S UP", CardSize, won);

    const Placement emblem = Placement::Around(Anchor::TopLeft, {270, -240}, Vec2(250));
    if (won)
        Kit::Rays(popup.card, Placement::Around(Anchor::TopLeft, emblem.position, Vec2(480)));
    Kit::PopIn(Kit::Icon(popup.card, won ? "trophy" : "clock", emblem), 0.15f);

    // The column's 310 holds the headline and two pills: 64 + 92 + 92 and two gaps of 20 make 288.
    auto& prizes = Kit::Column(popup.card, "Prizes", Placement::At(Anchor::TopRight, {-70, -84}, {520, 310}), 20);
    SceneObject& headline = Kit::Node(prizes, "Headline", Placement::Centered({}, {520, 64}));
    const Placement pill = Placement::Centered({}, {480, 92});
    Text& gold = Kit::Counter(prizes, "Gold", pill, "coin", "", Hollow);
    gold.color = Palette::Yellow;
    Text& rank = Kit::Counter(prizes, "Rank", pill, "star", "", Hollow);
    // Read once, while the screen is being built.
    Kit::CounterIcon(rank).sprite = DataManager::Instance()->GetPlayerRankIcon();

    Image& well = Kit::Well(popup.card, "Bonus", Placement::At(Anchor::Bottom, {0, 216}, {1040, 226}), Hollow);
    // The 200 is part of the text, so a change to the bonus amount has to be repeated here.
    Kit::Label(well, "Caption", Placement::At(Anchor::Top, {0, -12}, {900, 48}),
               "STOP THE MARKER TO MULTIPLY A BONUS OF 200", 34);
    UISlider& bonus = popup.root.AddComponent<UISlider>();
    // Must come before AddSkips, which chooses its buttons by it.
    bonus.IsLose = !won;
    bonus.goldTxt = gold;
    bonus.slider = AddBands(well);
    AddSkips(context, popup.card, bonus);
    AddClaim(context, popup.card, bonus);
    return {popup, headline, gold, rank};
}

// Normal gets an empty line because the "HUMANS WIN!" and "GLOOMERS WIN!" titles take the same
// place. Survival and modes not listed fall to the default.
const char* WinLine(GameMod mod) {
    switch (mod) {
    case GameMod::Normal:
        return "";
    case GameMod::Maze:
    case GameMod::Jumpscare:
        return "YOU ESCAPED!";
    default:
        return "YOU SURVIVED!";
    }
}

// Each line fills the whole headline node, so two visible ones would lie on top of each other.
SceneObject& AddHeadline(const ResultScreen& screen, std::string name, std::string text) {
    return Kit::Label(screen.headline, std::move(name), Placement::Fill(), std::move(text), 56).GetObject();
}

} // namespace

// Builds both screens and stores their parts in the controller. Only the winning one hands over
// its card image and the two titles that name a side.
void AddResultScreens(const Context& context, Kit::Host parent) {
    UIController& hud = context.hud;
    const ResultScreen win = AddResult(context, parent, true);
    hud.winCanvas = win.popup.root;
    hud.Bg = win.popup.card.GetComponent<Image>();
    hud.goldTextWin = win.gold;
    hud.rankTextWin = win.rank;
    AddHeadline(win, "Line", WinLine(context.mod));
    // Both titles start hidden, since the winning side isn't known when the HUD is built.
    hud.humanTitle = Kit::Hide(AddHeadline(win, "HumansWin", "HUMANS WIN!"));
    hud.gloomerTitle = Kit::Hide(AddHeadline(win, "GloomersWin", "GLOOMERS WIN!"));

    const ResultScreen lose = AddResult(context, parent, false);
    hud.loseCanvas = lose.popup.root;
    hud.goldTextLose = lose.gold;
    hud.rankTextLose = lose.rank;
    AddHeadline(lose, "Line", "SO CLOSE!");
}

} // namespace gloomers::HudParts
