/*
 * Assembles the whole home scene in code when the scene's registered builder runs. The first panel
 * comes first, then the pages and popups, whose objects are wired to the menu's buttons, then the
 * tutorial hands that point at buttons inside them. Home carries the shared screen, controller and
 * tutorial to every builder. Creation order matters twice: later siblings are drawn on top, and
 * the hands look up objects by name that must exist by then.
 */
#include "content/home/HomeContent.h"

#include "content/home/HomeParts.h"
#include "content/home/Pages.h"
#include "content/home/Scenery.h"
#include "content/home/Touches.h"
#include "content/ui/KitControls.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Assets.h"
#include "match/data/DataManager.h"
#include "screens/home/UIHomeController.h"
#include "screens/home/maps/MapElement.h"
#include "screens/home/maps/MapUIController.h"
#include "screens/home/maps/SideElement.h"
#include "screens/home/track/CardReward.h"
#include "screens/home/track/RewardCardContainer.h"
#include "screens/tutorial/HomeTutorial.h"
#include "screens/tutorial/TutorialHand.h"

namespace gloomers {
namespace {

using HomeParts::Home;
using Pages::Margin;

constexpr int HomeOrder = 10;

// Turns a list of ids into pointers that the caller does not own. The check sits inside the loop
// so that a wrong id is reported at its own JSON node. An empty list gives an empty vector.
std::vector<const GunData*> ReadGuns(const JsonNode& ids) {
    std::vector<const GunData*> guns;
    for (const JsonNode& id : ids.Items()) {
        guns.push_back(Catalogues::Get().FindGun(id.As<int>()));
        if (!guns.back())
            id.Fail("expected a gun's id");
    }
    return guns;
}

// The references let BuildHomeScene wire the buttons once their pages exist. They must all be
// bound when the struct is made, which is why BuildFirstPanel ends in one braced list.
struct Menu {
    SceneObject& area;
    Button& play;
    Button& shop;
    Button& wheel;
    Button& rewards;
    Button& rank;
    Button& settings;
};

// The scenery is made first so that it lies behind the buttons. The final braced list is evaluated
// from left to right, so the order of Menu's fields is also the order in which shop, wheel and
// rewards enter the column.
Menu BuildFirstPanel(const Home& home) {
    Scenery::Town(home.firstPanel);
    Scenery::Chase(home.firstPanel, {-60, 0});
    Scenery::Logo(home.firstPanel, Placement::Around({0.5f, 0.72f}, {0, -24}, {1000, 308}));

    SceneObject& area = Kit::SafeArea(home.firstPanel);
    Button& rank =
        Kit::BlankButton(area, "RankButton", Placement::At(Anchor::TopLeft, {186, -22}, {430, 116}), Palette::Panel);
    home.controller.rankIcon = HomeParts::AddRankSummary(rank);
    SceneObject& column =
        Kit::Column(area, "Menu", Placement::At(Anchor::Left, {Margin, 40}, {184, 620}), 26).GetObject();
    const Placement tile = Placement::Centered({}, Vec2(184));
    return {
        area,
        Pages::MainButton(area, "PlayButton", "PLAY"),
        Kit::IconButton(column, "ShopButton", tile, "shop", Palette::Orange, "SHOP"),
        Kit::IconButton(column, "WheelButton", tile, "wheel", Palette::Purple, "SPIN"),
        Kit::IconButton(column, "RewardsButton", tile, "trophy", Palette::Blue, "REWARDS"),
        rank,
        Kit::IconButton(area, "SettingsButton", Placement::At(Anchor::TopLeft, {Margin, -22}, {130, 116}), "settings")};
}

/// The gold and the offline notice stand over every page.
void BuildStatus(const Home& home) {
    SceneObject& area = Kit::SafeArea(home.screen);
    home.controller.gold =
        Kit::Counter(area, "Gold", Placement::Around(Anchor::TopRight, {-Margin - 150, -80}, {300, 84}), "coin", "");
    // Counter returns the text, so its parent is the plate; the jingle goes on the plate.
    home.controller.gold->GetTransform().Parent()->GetObject().AddComponent<GoldJingle>();
    Text& offline = Kit::Counter(area, "Offline", Placement::At(Anchor::TopRight, {-Margin, -134}, {410, 50}),
                                 "offline", "No internet connection", Palette::Red);
    // Hides the parent as well, since hiding the text alone would leave the red plate and its icon
    // on screen.
    home.controller.internetUI = Kit::Hide(*offline.GetTransform().Parent());
}

using Targets = std::vector<Ref<SceneObject>>;

// The root is hidden before the component is added, so the hand and its targets are in place
// before it is first shown. `targets` is a function so that the list can depend on what exists
// when it is called.
SceneObject& AddHand(const Home& home, std::string name, std::function<Targets()> targets) {
    SceneObject& root = Kit::Hide(Kit::Node(home.tutorial, std::move(name), Placement::Centered({}, {})));
    auto& pointer = root.AddComponent<TutorialHand>();
    pointer.hand = Kit::PointingHand(root, "Hand");
    pointer.targets = std::move(targets);
    return root;
}

// For targets that are known now: the list is moved into a function that returns a copy of it on
// each call.
SceneObject& AddHand(const Home& home, std::string name, Targets targets) {
    return AddHand(home, std::move(name), [targets = std::move(targets)] { return targets; });
}

// The name must be one that a builder gave to an object below `panel`, such as "Start", which
// BuildLoadout gives its main button. Rename both together.
Ref<SceneObject> Inside(Kit::Host panel, std::string_view name) {
    return panel.object.GetTransform().FindDeep(name)->GetObject();
}

// Each list names the button on the inner page first and the menu's play button last, as a way
// back in for a player who has left that page. The lambdas hold references to `maps`, `track` and
// the tutorial, so these must live as long as the hands.
void BuildHands(const Home& home, const Menu& menu, MapUIController& maps, RewardCardContainer& track) {
    HomeTutorial& tutorial = home.tutorial;
    const Ref<SceneObject> menuPlay = menu.play.GetObject();
    const Ref<SceneObject> mapPlay = Inside(maps, "Play");
    // Map buttons are read at each call; while there are none, only the play button is offered.
    tutorial.mapTutorial = AddHand(home, "MapHand", [&maps, menuPlay] {
        return maps.MapButtons().empty() ? Targets{menuPlay}
                                         : Targets{maps.MapButtons().front()->GetObject(), menuPlay};
    });
    tutorial.humanTutorial =
        AddHand(home, "SideHand", Targets{Inside(*maps.TeamContainer, "Human"), mapPlay, menuPlay});
    tutorial.playTutorial = AddHand(home, "NextHand", Targets{Inside(*maps.TeamContainer, "Next"), mapPlay, menuPlay});
    tutorial.playTutorial2 =
        AddHand(home, "StartHand", Targets{Inside(*maps.SelectHuman, "Start"), Inside(*maps.SelectBot, "Start")});
    tutorial.shopTutorial = AddHand(home, "ShopHand", Targets{menu.shop.GetObject()});
    // The first card is looked up when the hand asks, not while the scene is being built.
    tutorial.trophyTutorial =
        AddHand(home, "TrophyHand", [&track] { return Targets{track.Cards().front()->BgPanel->GetObject()}; });
    // Opening the shop completes this step, so the same click removes the hand.
    menu.shop.onClick.Add(&tutorial, [&tutorial] { tutorial.shopTutorial->SetActive(false); });

    // A new player's first step is the play button.
    tutorial.mapTutorial->SetActive(!DataManager::Instance()->playerModel.startTutorial);
}

// Home must be complete before any builder runs, so the tutorial node is created early, together
// with the first panel and the controller.
void BuildHomeScene() {
    SceneObject& screen = Kit::MakeScreen(SceneObject::Create("HomeScreen"), HomeOrder);
    screen.AddComponent<AudioListener>();
    auto& controller = screen.AddComponent<UIHomeController>();
    const Home home{screen, Kit::Node(screen, "FirstHome"), controller,
                    Kit::Node(screen, "Tutorial").AddComponent<HomeTutorial>()};
    controller.firstHome = home.firstPanel;
    controller.homeTutorial = home.tutorial;

    const Menu menu = BuildFirstPanel(home);
    RewardCardContainer& track = HomeParts::BuildRankTrack(home);
    MapUIController& maps = HomeParts::BuildMapScreen(home);
    Pages::GoOnClick(menu.play, home.firstPanel, maps.GetObject());
    // A second listener on play: the click that opens the map screen also selects the human side.
    menu.play.onClick.Add(Inside(*maps.TeamContainer, "Human")->GetComponent<SideElement>().Get(),
                          &SideElement::FirstSelected);
    Pages::GoOnClick(menu.shop, home.firstPanel, HomeParts::BuildShop(home));
    Pages::GoOnClick(menu.rewards, home.firstPanel, track.GetObject());
    Pages::GoOnClick(menu.rank, home.firstPanel, track.GetObject());
    // The wheel and the settings open as popups, while the buttons wired with GoOnClick swap the
    // first panel for a page.
    Pages::OpenOnClick(menu.wheel, HomeParts::BuildWheel(home));
    // Built after the pages, so that gold and the offline notice are drawn over them; the popups
    // built below come later still.
    BuildStatus(home);

    const JsonNode settings = Assets::LoadJson("data/home.json");
    Pages::OpenOnClick(menu.settings, HomeParts::BuildSettings(home));
    HomeParts::BuildGunOffer(home, menu.area, Placement::At(Anchor::Right, {-Margin, 20}, {259, 280}),
                             ReadGuns(settings["adGuns"]));
    HomeParts::BuildGunPack(home, ReadGuns(settings["weaponPack"]));
    HomeParts::BuildRateUs(home, settings.Get<std::string>("storeAddress"));

    BuildHands(home, menu, maps, track);
    // The tutorial node was created before the pages, so it has to move to the end to be drawn
    // above them.
    home.tutorial.GetTransform().SetAsLastSibling();
}

} // namespace

// Only hands over the builder; no object is created here.
void RegisterHome() {
    Scenes::Current().Register("Home", BuildHomeScene);
}

} // namespace gloomers
