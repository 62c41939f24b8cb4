/*
 * Builds the map selection page: a header with three tabs, a scrolling card list for each, a
 * briefing strip with a play button, and the popup that asks for a side. The functions here create
 * scene objects and hand references to MapUIController, MapElement and SideElement, which answer
 * the clicks. What depends on the player's choice is read inside Mirror callbacks rather than at
 * build time. BuildMapScreen ties the parts together, and its order matters, because later steps
 * use controller fields that earlier steps fill in.
 */
#include "content/home/HomeParts.h"
#include "content/home/Pages.h"
#include "content/home/Scenery.h"
#include "content/home/Touches.h"
#include "content/ui/KitControls.h"
#include "engine/ui/RectMask.h"
#include "match/base/ConstantString.h"
#include "match/data/DataManager.h"
#include "screens/home/TabButton.h"
#include "screens/home/UIHomeController.h"
#include "screens/home/maps/MapElement.h"
#include "screens/home/maps/MapUIController.h"
#include "screens/home/maps/SideElement.h"
#include "screens/tutorial/HomeTutorial.h"

#include <algorithm>

namespace gloomers::HomeParts {
namespace {

constexpr Vec2 CardSize{400, 560};
constexpr float ListMargin = 50;
constexpr float ListHeight = CardSize.y + 110;
/// What a page has under its header on a 16:9 screen.
constexpr float WideBodyHeight = 1080 - Pages::HeaderHeight;
constexpr float MostZoom = 1.3f;
constexpr int DeathMatchCard = 2;

// The ribbon is built with an empty name and a stand-by colour and icon, because a card made from
// the template has no mode yet. The callback takes all three from the card's current MapMod.
void AddModeRibbon(MapElement& card) {
    Image& ribbon = Kit::Box(card, "Mode", Placement::At(Anchor::Bottom, {0, 30}, {330, 62}), Palette::Blue, 22);
    ribbon.shape.outlineWidth = 4;
    Image& icon = Kit::Icon(ribbon, "gun", Placement::Around(Anchor::Left, {34, 4}, Vec2(72)));
    Text& name = Kit::Label(ribbon, "Name", Placement::Fill(74, 2, 16, 0), "", 34);
    // Capturing by reference is sound here because card, ribbon, icon and name are themselves
    // references to components in the scene. A plain local value captured this way would dangle
    // once the function returns.
    ribbon.GetObject().AddComponent<Mirror>([&] {
        const Pages::ModeLook& look = Pages::LookOf(card.MapMod);
        ribbon.color = look.color;
        icon.sprite = Kit::IconSprite(look.icon);
        name.text = look.name;
    });
}

// Serves as the builder of the "MapCard" template, so it may only set up what all cards share.
// Text, thumbnail and mode stay blank, and the objects that vary with a card's state are stored in
// MapElement fields.
void BuildMapCard(SceneObject& root) {
    RectTransform::Of(root).SetPlacement(Placement::Centered({}, CardSize));
    Image& face = root.AddComponent<Image>();
    face.color = Palette::Card;
    face.shape = {.cornerRadius = 36, .outlineWidth = 6, .outlineColor = Palette::Ink, .lip = 12};
    Button& button = Kit::MakeButton(face);
    button.pressedScale = 0.97f;
    auto& card = root.AddComponent<MapElement>();
    button.onClick.Add(&card, &MapElement::OnSelectedHandler);

    const Placement window = Placement::At(Anchor::Top, {0, -22}, {356, 356});
    SceneObject& viewport = Kit::Node(root, "Window", window);
    viewport.AddComponent<RectMask>();
    // The negative insets make the picture 400 wider than its window on both sides, 356 + 800 =
    // 1156 by 356. The RectMask on the window cuts off what sticks out.
    card.MapThumb = Kit::Picture(viewport, "Thumb", Placement::Fill(-400, 0, -400, 0));
    Image& veil = Kit::Box(viewport, "Veil", Placement::Fill(), Palette::Ink.WithAlpha(0.62f));
    card.BlurCanvas = veil.GetObject();
    Kit::Label(veil, "Hint", Placement::At(Anchor::Bottom, {0, 24}, {320, 56}), "WATCH TO UNLOCK", 34);
    card.AdsIcon = Kit::Picture(viewport, "AdsIcon", Placement::Centered({0, 20}, Vec2(150)), Kit::IconSprite("ad"));
    card.LockIcon =
        Kit::Picture(viewport, "LockIcon", Placement::Centered({0, 20}, Vec2(150)), Kit::IconSprite("lock"));
    // The rim is a child of the card, not of the window, or the mask would clip it. It is 10
    // larger than the window and starts 5 higher, so it overlaps the edge by 5 all round.
    Image& rim = Kit::Frame(root, "Rim", Placement::At(Anchor::Top, {0, -17}, {366, 366}), Palette::Ink);
    rim.shape.cornerRadius = 20;

    card.MapText = Kit::Label(root, "Name", Placement::At(Anchor::Bottom, {0, 100}, {360, 70}), "", 52);
    AddModeRibbon(card);
    card.SelectedBorder = Kit::SelectionMark(root, 10);

    Image& badge = Kit::Box(root, "New", Placement::Around(Anchor::TopLeft, {62, -30}, {140, 60}), Palette::Red, 18);
    badge.shape.outlineWidth = 5;
    badge.GetTransform().SetLocalEulerAngles({0, 0, 10});
    Kit::Label(badge, "Label", Placement::Fill(), "NEW", 38);
    card.newIcon = badge.GetObject();
}

/// A list that fills the width and is centred while its cards fit. On a squarer screen its cards are larger.
/// Returns the object that holds the cards.
SceneObject& AddCardList(TabButton& tab, Kit::Host body, std::string name) {
    const Placement place{Anchor::Left, Anchor::Right, Anchor::Center, {0, 104}, {0, ListHeight}};
    const auto list = Kit::ScrollRow(body, std::move(name), place, 40);
    list.view.GetObject().AddComponent<Mirror>([&layout = list.layout, &view = RectTransform::Of(list.view.GetObject()),
                                                &page = RectTransform::Of(body.object)] {
        // The zoom follows the page's height and stays between 1 and MostZoom. A body 1104 high
        // gives 1104 / 920 = 1.2, while one 1380 high would give 1.5 and is held at 1.3.
        const float zoom = Math::Clamp(page.Size().y / WideBodyHeight, 1, MostZoom);
        view.GetTransform().SetLocalScale(Vec3(zoom));
        // The anchors stretch the list across the page, so this size is added to the page's width.
        // At zoom 1.2 a page 1920 wide gives 1600 - 1920 = -320. The list is then 1600 wide before
        // scaling and 1920 after it, so it still ends at the page's edges.
        view.SetSizeDelta({page.Size().x / zoom - page.Size().x, ListHeight});

        // The cards are counted anew on each run because they are added after the list is built.
        // Three cards with gaps of 40 in a view 1920 wide leave 1920 - 1200 - 80 = 640, so the
        // padding is 320. Five cards give a negative spare, and ListMargin takes over so that the
        // row scrolls from a fixed edge.
        const auto cards = static_cast<float>(layout.GetTransform().ChildCount());
        const float spare = view.Size().x - cards * CardSize.x - (cards - 1) * layout.spacing;
        layout.padding.x = std::max(spare / 2, ListMargin);
    });
    tab.page = list.view.GetObject();
    // A tab selects its first card, which should then be in view.
    tab.GetComponent<Button>()->onClick.Add(&list.view, [&view = list.view] {
        // Movement left over from a swipe is stopped first, or it could carry the list away from
        // the start again.
        view.StopMovement();
        view.SetNormalizedPosition(0);
    });
    return list.layout.GetObject();
}

// With both sides the two icons stand 46 left and right of the middle. With humans only, the
// single icon moves to the middle.
SceneObject& AddSideNote(Kit::Host briefing, std::string name, std::string text, bool bothSides) {
    SceneObject& note = Kit::Node(briefing, std::move(name), Placement::At(Anchor::Right, {-16, 0}, {270, 150}));
    Kit::Icon(note, "human", Placement::Centered({bothSides ? -46 : 0, 24}, Vec2(84)));
    if (bothSides)
        Kit::Icon(note, "gloomer", Placement::Centered({46, 24}, Vec2(84)));
    Kit::Label(note, "Label", Placement::At(Anchor::Bottom, {0, 4}, {270, 44}), std::move(text), 30, Palette::Mist);
    return note;
}

/// A deathmatch starts without the chooser of sides, but with the chosen gun and hero. This is the way to them.
void AddLoadoutButton(MapUIController& maps) {
    Button& button = Kit::TextButton(*maps.SelectSideOnMod, "Loadout", Placement::Centered({-2, 0}, {270, 134}),
                                     "LOADOUT", Palette::Blue, {}, 44);
    // SelectHuman must already be set here, as must SelectSideOnMod above, since both are
    // dereferenced while the button is built.
    Pages::GoOnClick(button, maps.GetObject(), *maps.SelectHuman);
    // The check is attached to the note and not to the button it shows and hides. On the button,
    // it would sit on an object that it deactivates itself.
    maps.SelectSideOnMod->AddComponent<Mirror>([&button] {
        button.GetObject().SetActive(DataManager::Instance()->playerData.PlayerModSelected == GameMod::DeathMatch);
    });
}

// Any team other than HUMAN_TAG gets the gloomer's look and the right-hand place. The buttons are
// 480 wide with their middles 532 apart, which leaves a gap of 52.
SideElement& AddSide(const Home& home, Kit::Host card, const std::string& team) {
    const bool human = team == ConstantString::HUMAN_TAG;
    Button& button = Kit::BlankButton(card, team, Placement::Centered({human ? -266 : 266, 40}, {480, 520}),
                                      human ? Palette::Blue : Palette::Purple);
    button.pressedScale = 0.97f;
    const Placement portrait = Placement::At(Anchor::Top, {0, -24}, Vec2(310));
    if (human)
        Kit::Picture(button, "Portrait", portrait, Catalogues::Get().newPlayer.PlayerSelectedSkin->Skin);
    else
        Scenery::GloomerFace(Kit::Node(button, "Portrait", portrait), "Face", Placement::Fill(), 0);
    Kit::Label(button, "Name", Placement::At(Anchor::Bottom, {0, 104}, {440, 76}), human ? "HUMAN" : "GLOOMER", 64);
    Kit::Label(button, "Goal", Placement::At(Anchor::Bottom, {0, 44}, {440, 56}),
               human ? "Shoot the gloomers" : "Chase the humans down", 36, Palette::Cream);

    auto& side = button.GetObject().AddComponent<SideElement>();
    side.Team = team;
    side.SelectedBorder = Kit::SelectionMark(button, 12);
    // The callback captures the controller and the tutorial themselves, not the Home that refers
    // to them, so it doesn't rely on that struct outliving the build.
    button.onClick.Add(&side, [&side, &controller = home.controller, &tutorial = home.tutorial] {
        side.OnSelectTeam();
        controller.ChangeTeamHandler(side.Team);
        if (tutorial.IsActiveAndEnabled())
            tutorial.ShowTutorial(HomeTutorialType::playTutorial);
    });
    return side;
}

SceneObject& BuildSideChooser(const Home& home, MapUIController& maps) {
    const Kit::Popup popup = Kit::MakePopup(home.screen, "Sides", "CHOOSE YOUR SIDE", {1140, 840});
    AddSide(home, popup.card, ConstantString::HUMAN_TAG);
    AddSide(home, popup.card, ConstantString::MONSTER_TAG);
    Button& next = Kit::TextButton(popup.card, "Next", Placement::At(Anchor::Bottom, {0, 40}, {420, 130}), "NEXT",
                                   Palette::Green, "right");
    // NEXT has two listeners, the choice of team first and the start of play second. The close
    // button gets neither, so closing the popup only hides it.
    next.onClick.Add(&maps, &MapUIController::OnSelectTeam);
    next.onClick.Add(&maps, &MapUIController::HandlerPlayAfterMap);
    Pages::CloseOnClick(Kit::CloseButton(popup.card), popup.root);
    return popup.root;
}

} // namespace

// Expects the controller, tutorial and first panel in `home` to exist already. The tabs come
// before the lists because AddCardList writes to a TabButton, and the notes and loadouts come
// before AddLoadoutButton.
MapUIController& BuildMapScreen(const Home& home) {
    const Pages::Page page = Pages::MakePage(home.screen, "Maps", "MAPS");
    Pages::GoOnClick(page.back, page.root, home.firstPanel);
    auto& maps = page.root.AddComponent<MapUIController>();
    maps.homeController = home.controller;
    maps.homeTutorial = home.tutorial;
    maps.mapEPrefab = Template("MapCard", BuildMapCard);
    maps.saveIndex = DeathMatchCard;

    SceneObject& tabs = Pages::TabRow(page);
    // The tab number is captured by value because the parameter is gone by the time of a click.
    // The controller lives on the page's root and can be captured by reference.
    const auto addTab = [&](std::string name, std::string text, std::string_view icon, int tab) -> TabButton& {
        return Pages::AddTab(tabs, std::move(name), std::move(text), icon, [&maps, tab] { maps.HandlerTabClick(tab); });
    };
    maps.normalButton = addTab("NormalTab", "ALL MAPS", "map", MapUIController::NormalTab);
    maps.missionButton = addTab("MissionTab", "MISSION", "flag", MapUIController::MissionTab);
    maps.jumpscareButton = addTab("JumpscareTab", "JUMPSCARE", "eye", MapUIController::JumpscareTab);
    maps.content = AddCardList(*maps.normalButton, page.body, "NormalList");
    maps.contentSecond = AddCardList(*maps.missionButton, page.body, "MissionList");
    maps.contentThird = AddCardList(*maps.jumpscareButton, page.body, "JumpscareList");

    SceneObject& briefing = Pages::Briefing(page.body);
    maps.SelectSideNormal = AddSideNote(briefing, "BothSides", "PICK A SIDE", true);
    maps.SelectSideOnMod = AddSideNote(briefing, "HumansOnly", "HUMANS ONLY", false);
    Pages::MainButton(page.body, "Play", "PLAY").onClick.Add(&maps, &MapUIController::OnPlay);

    maps.SelectHuman = BuildLoadout(home, ConstantString::HUMAN_TAG, page.root);
    maps.SelectBot = BuildLoadout(home, ConstantString::MONSTER_TAG, page.root);
    maps.TeamContainer = BuildSideChooser(home, maps);
    AddLoadoutButton(maps);
    return maps;
}

} // namespace gloomers::HomeParts
