// What the HUD tells: health, clock, counters, scores, bars and short notices.
#include "content/hud/HudParts.h"
#include "content/ui/KitControls.h"
#include "match/actors/CharacterStats.h"
#include "screens/match/ObjectiveIndicator.h"
#include "screens/match/StatsController.h"
#include "screens/match/UIController.h"
#include "screens/match/UIRewardIngame.h"
#include "screens/match/UIScoreBoard.h"

namespace gloomers::HudParts {
namespace {

// Shared by the health, clock, wave, objective and enemy readouts, so that those on the top row
// line up.
constexpr float PillHeight = 76;
/// From the top edge to the first row of pills, which is level with the settings button.
constexpr float TopRow = -41;
/// Right of the settings button.
constexpr float StatusColumn = 170;

/// Dark enough for red digits.
constexpr Color ClockPill = Color::Hex(0x0b0d22, 0.88f);

/// By WeaponMainType.
constexpr std::array GunPictures{"Pistol_2_Glock18", "Rifle_1_AKM",  "Shotgun_1_AR",
                                 "SMG_1_MP5",        "Sniper_1_AWM", "Bazooka_RRG"};

// The Kit helpers used here return the inner part, a text or a fill, while the object to show or
// hide is the one around it. The part must have a parent, as the result is dereferenced unchecked.
SceneObject& ParentOf(const Component& part) {
    return part.GetTransform().Parent()->GetObject();
}

/// A bar with an icon over its left end, hidden. Returns the fill, whose parent is the whole.
Image& AddGauge(Kit::Host parent, std::string name, const Placement& place, std::string_view icon, Color color) {
    // The icon hangs on the whole bar and not on the fill, and is 1.7 times as high as the bar:
    // about 58 for a bar of 34. Hiding the parent hides bar and icon together.
    Image& fill = Kit::Bar(parent, std::move(name), place, color);
    Kit::Icon(ParentOf(fill), icon, Placement::Around(Anchor::Left, {}, Vec2(place.size.y * 1.7f)));
    Kit::Hide(ParentOf(fill));
    return fill;
}

// Builds the health pill and hands its parts to the stats controller, which swaps between the two
// hearts and the text colour.
void AddHealth(const Context& context, Kit::Host parent, StatsController& stats) {
    const Placement place = Placement::At(Anchor::TopLeft, {StatusColumn, TopRow}, {230, PillHeight});
    stats.healthTxt = Kit::Counter(parent, "Health", place, "heart_green", "", Palette::Glass);
    context.hud.HPContainer = ParentOf(*stats.healthTxt);
    stats.heartImg = Kit::CounterIcon(*stats.healthTxt);
    stats.greenHeart = Kit::IconSprite("heart_green");
    stats.redHeart = Kit::IconSprite("heart_red");
    stats.healthColor = Palette::Red;
    // Comes last, since the update needs the text, icon, sprites and colour set above. It also
    // fills in the text, which was created empty.
    stats.HealthChangeOnUI(context.player.currentHealth);
}

void AddGun(UIController& hud, Kit::Host parent, StatsController& stats) {
    Image& back = Kit::Well(parent, "Gun", Placement::At(Anchor::Bottom, {-290, 24}, {200, 104}), Palette::Glass);
    // Keeps the order of GunPictures, so that a WeaponMainType can serve as the index. A new
    // weapon type needs its picture at the matching position.
    for (const char* name : GunPictures)
        stats.gunIconsUI.emplace_back(std::string("sprites/guns/") + name);
    stats.gunIcon = Kit::Picture(back, "Picture", Placement::Fill(10, 0, 10, 0), stats.gunIconsUI.front());
    hud.gunStats = Kit::Hide(back);
}

// Armor and boost share a column beside the health pill; stamina stands alone at the bottom. The
// bars start hidden, and each owner gets two references: the fill to set the amount and the parent
// to show the whole.
void AddBuffs(UIController& hud, Kit::Host parent) {
    auto& column =
        Kit::Column(parent, "Buffs", Placement::At(Anchor::TopLeft, {StatusColumn + 290, TopRow + 8}, {230, 92}), 20);
    const Placement place = Placement::Centered({}, {230, 34});
    hud.imageFill = AddGauge(column, "Armor", place, "shield", Palette::Blue);
    hud.armorFillContainer = ParentOf(*hud.imageFill);
    // The boost belongs to the present popups' controller, which therefore has to be set on the
    // HUD before this runs.
    hud.rewardIngame->speedFill = AddGauge(column, "Boost", place, "speed", Palette::Orange);
    hud.rewardIngame->speedBar = ParentOf(*hud.rewardIngame->speedFill);

    hud.imageStmFill =
        AddGauge(parent, "Stamina", Placement::At(Anchor::Bottom, {0, 70}, {520, 46}), "bolt", Palette::Yellow);
    hud.staminaFillContainer = ParentOf(*hud.imageStmFill);
}

// Builds the wave text and bar in every mode, so that the controller's references are valid
// everywhere; only the bar's visibility depends on the mode.
void AddWaves(const Context& context, Kit::Host column) {
    UIController& hud = context.hud;
    hud.waveText =
        Kit::Label(column, "Wave", Placement::Centered({}, {360, PillHeight}), "Wave 1", 64, Palette::Yellow);
    Kit::Hide(*hud.waveText);
    hud.scaleWaveUI = Kit::Bar(column, "WaveBar", Placement::Centered({}, {440, 44}), Palette::Purple);
    hud.scaleWaveUI->fillAmount = 0;
    SceneObject& bar = ParentOf(*hud.scaleWaveUI);
    hud.KillWaveText = Kit::Label(bar, "Kills", Placement::Fill(), "", 30);
    Kit::Icon(bar, "skull", Placement::Around(Anchor::Right, {}, Vec2(68)));
    // The kill count and the skull are children of the bar and disappear with it outside Survival.
    bar.SetActive(context.mod == GameMod::Survival);
}

void AddTopMiddle(const Context& context, Kit::Host parent) {
    UIController& hud = context.hud;
    auto& column = Kit::Column(parent, "Progress", Placement::At(Anchor::Top, {0, TopRow}, {440, 200}), 18);
    // Shown together, the four entries need 76 + 76 + 44 + 76 and three gaps of 18, or 326, more
    // than the column's 200. Aligning to the top keeps the clock in the top row and lets the rest
    // run downwards.
    column.childAlignment = Anchor::Top;
    const Placement pill = Placement::Centered({}, {260, PillHeight});
    hud.timer = Kit::Counter(column, "Clock", pill, "clock", "", ClockPill);
    hud.timeCountCnt = ParentOf(*hud.timer);
    AddWaves(context, column);
    hud.waypointCounterText =
        Kit::Counter(column, "Objectives", pill, context.settings.objectiveIcon, "", Palette::Glass);
    hud.waypointCounter = ParentOf(*hud.waypointCounterText);
}

// The panel is placed with no height and grows with its rows through fitHeight. Its width of 240
// less the padding of 20 on both sides leaves the 200 that a row takes.
void AddScoreBoard(UIController& hud, Kit::Host parent) {
    auto& rows = Kit::Column(parent, "Scores", Placement::At(Anchor::TopLeft, {24, -170}, {240, 0}), 0);
    rows.fitHeight = true;
    rows.padding = {20, 12};
    Image& back = rows.GetObject().AddComponent<Image>();
    back.color = Palette::Glass.WithAlpha(0.45f);
    back.shape.cornerRadius = 22;

    UIScoreBoard& board = rows.GetObject().AddComponent<UIScoreBoard>();
    board.content = rows.GetTransform();
    board.playerColor = Palette::Yellow;
    // Only a recipe: the board makes a row from it when it needs one. The line's right margin of
    // 36 keeps the text 8 clear of the skull, which is 28 wide.
    board.score = Template("Score", [](SceneObject& row) {
        RectTransform::Of(row).SetPlacement(Placement::Centered({}, {200, 40}));
        Kit::Label(row, "Line", Placement::Fill(0, 0, 36, 0), "", 30, Palette::White, Anchor::Right);
        Kit::Icon(row, "skull", Placement::At(Anchor::Right, {}, Vec2(28)));
    });
    hud.board = board;
}

// Makes a centred line of large text that stays hidden until its owner shows it. The height is the
// offset from the middle of the parent.
Text& AddNotice(Kit::Host parent, std::string name, float height, std::string text, Color color) {
    Text& label =
        Kit::Label(parent, std::move(name), Placement::Centered({0, height}, {700, 80}), std::move(text), 60, color);
    Kit::Hide(label);
    Kit::PopIn(label);
    return label;
}

// Builds one marker: a disc with the objective's picture, the distance, and an arrow. Picture and
// distance start empty and are filled through ObjectivePointer.
void BuildPointer(SceneObject& root) {
    RectTransform::Of(root).SetPlacement(Placement::Centered({}, Vec2(84)));
    ObjectivePointer& pointer = root.AddComponent<ObjectivePointer>();
    // The pivot lies above the arrow's own top edge and sits at the marker's centre. The arrow
    // thus reaches from about 10 to 74 below it, past the disc's radius of 42, and travels around
    // the disc when it is turned.
    Image& arrow = Kit::Icon(root, "marker", {Anchor::Center, Anchor::Center, {0.5f, 1.15f}, {}, Vec2(64)});
    arrow.color = Palette::Yellow;
    pointer.arrow = arrow.GetTransform();
    Image& disc = Kit::Box(root, "Disc", Placement::Fill(), Palette::Well, ShapeStyle::Round);
    disc.shape.outlineWidth = 6;
    disc.shape.outlineColor = Palette::Yellow;
    pointer.icon = Kit::Picture(disc, "Picture", Placement::Fill(13));
    pointer.distance = Kit::Label(root, "Distance", Placement::Around(Anchor::Top, {0, 18}, {140, 36}), "", 28);
}

} // namespace

// Has to run before AddNotices, which in Survival ties a notice to the clock made here. The parent
// needs a parent of its own, since the gun panel is placed there.
void AddReadouts(const Context& context, Kit::Host parent) {
    UIController& hud = context.hud;
    // Created first, because the health and gun steps store their references in it.
    hud.statsControllerUI = parent.object.AddComponent<StatsController>();
    AddHealth(context, parent, *hud.statsControllerUI);
    // Beside the weapon's own panel, which is centred on the screen and not in the safe area.
    AddGun(hud, ParentOf(parent.object.GetTransform()), *hud.statsControllerUI);
    AddBuffs(hud, parent);
    AddTopMiddle(context, parent);
    AddScoreBoard(hud, parent);

    // The icon shows the opposing side: humans when playing as a monster, gloomers otherwise.
    hud.textCountUnit =
        Kit::Counter(parent, "Enemies", Placement::At(Anchor::TopRight, {-24, TopRow}, {400, PillHeight}),
                     context.monsterSide ? "human" : "gloomer", "", Palette::Glass);
    hud.EnemyCounter = ParentOf(*hud.textCountUnit);
}

void AddNotices(const Context& context, Kit::Host parent) {
    UIController& hud = context.hud;
    // The heights 140, 220 and 300 are 80 apart, exactly the height of a notice, so these can show
    // at the same time without overlapping.
    hud.humanKill = AddNotice(parent, "HumanKill", 220, "HUMAN CAUGHT!", Palette::Yellow);
    hud.BonusAmmo = AddNotice(parent, "BonusAmmo", 140, "", Palette::Yellow);
    hud.ReloadTxt = AddNotice(parent, "Reloading", -220, "RELOADING...", Palette::White).GetObject();
    // Nothing else switches this notice here: it follows the clock's container, which AddReadouts
    // must already have stored.
    if (context.mod == GameMod::Survival)
        ShowWith(*hud.timeCountCnt, AddNotice(parent, "GetReady", 300, "GET READY!", Palette::Yellow));
    // Starts at 160, above the stamina bar, which ends at 70 + 46 = 116, and the gun panel, which
    // ends at 128.
    const Placement banner = Placement::At(Anchor::Bottom, {0, 160}, {480, 60});
    hud.internetUI = Kit::Hide(
        ParentOf(Kit::Counter(parent, "Offline", banner, "offline", "No internet connection", Palette::Glass)));
}

// Sets up the area for objective markers, inset from the edges of the parent. It holds just the
// template; storing the whole area lets the controller switch the markers together.
void AddIndicator(const Context& context, Kit::Host parent) {
    SceneObject& area = Kit::Node(parent, "Indicator", Placement::Fill(110, 150, 110, 290));
    area.AddComponent<ObjectiveIndicator>().pointerTemplate = Template("Pointer", BuildPointer);
    context.hud.Indicator = area;
}

} // namespace gloomers::HudParts
