/*
 * Builds the boot scene, the loading scene and the overlay for later scene switches, and places
 * the managers that outlive them. The boot scene places those managers before its splash, and
 * `BootWithoutScreens` places the same ones when no boot scene runs. Splash and loading screen use
 * the same town and title place, so one can cover the other without a visible jump.
 */
#include "content/boot/BootContent.h"

#include "ads/game/AdsManager.h"
#include "content/ads/AdsContent.h"
#include "content/boot/DataContent.h"
#include "content/home/Scenery.h"
#include "engine/platform/Device.h"
#include "engine/scene/Template.h"
#include "screens/boot/Idle.h"
#include "screens/boot/Loading.h"
#include "screens/boot/SceneManagerHelper.h"
#include "screens/boot/UILoadingScene.h"

#include <array>

namespace gloomers {
namespace {

constexpr const char* BootScene = "Boot";
// One below LoadingOrder, so the loading screen covers the splash while both exist.
constexpr int SplashOrder = 49;
constexpr int LoadingOrder = 50;

constexpr std::array Tips{
    "Keep moving: gloomers never get tired of chasing you.",
    "Walk over a gun to pick it up.",
    "Hold the jump button to fly once you have found a jetpack.",
    "Every new rank pays a reward. Collect it on the home screen!",
    "Some prizes are only found on the lucky wheel.",
    "Your own rockets hurt you too. Mind the walls!",
};

/// Shows another tip each time the overlay comes up.
class NextTip : public Component {
public:
    // Goes through the tips in order and wraps round: with six tips, the seventh showing has index
    // 6 % 6 = 0 and repeats the first.
    void OnEnable() override { GetComponent<Text>()->text = Tips[shown++ % Tips.size()]; }

private:
    std::size_t shown = 0;
};

/// The overlay of the switches between the home screen and the maps.
SceneObject& BuildSwitchOverlay(SceneObject& switcher) {
    // Hidden before its contents are added, so that the first tip is kept for the first real
    // showing.
    SceneObject& overlay = Kit::Hide(Kit::MakeScreen(switcher.CreateChild("LoadingOverlay"), LoadingOrder));
    Scenery::Wallpaper(overlay, "Backdrop");
    // As wide as an ad slot allows. The bar at 1100 and the tip at 1200 have to stay within it.
    SceneObject& content = Kit::Node(overlay, "content", Placement::Centered({}, {AdSlotContentWidth, 900}));
    Scenery::Logo(content, Placement::Centered({0, 300}, {780, 240}));
    // The faces stand at -420, -140, 140 and 420. Being 250 wide and 280 apart, they leave gaps of
    // 30 and are centred as a row.
    float x = -420;
    for (const int gloomer : {2, 8, 11, 4}) {
        Scenery::GloomerFace(content, "Gloomer", Placement::Centered({x, 20}, Vec2(250)), gloomer);
        x += 280;
    }

    auto& progress = overlay.AddComponent<UILoadingScene>();
    progress.Fill = Kit::Bar(content, "Bar", Placement::Centered({0, -200}, {1100, 70}));
    progress.Percentage = Kit::Label(content, "Percentage", Placement::Centered({0, -200}, {300, 60}), "", 44);
    Text& tip = Kit::Paragraph(content, "Tip", Placement::Centered({0, -320}, {1200, 110}), "", 40, Palette::Cream);
    tip.GetObject().AddComponent<NextTip>();
    // The slot moves `content` alone. The wallpaper is its sibling and goes on filling the screen.
    AddAdSlot(overlay, content, "mrec_loading");
    return overlay;
}

Placement TitlePlace() {
    return Placement::Around({0.5f, 0.72f}, {0, 96}, {1000, 308});
}

void BuildBootScene() {
    PlaceLastingManagers();
    SceneObject& splash = Kit::MakeScreen(SceneObject::Create("Splash"), SplashOrder);
    splash.AddComponent<Idle>();
    // A node below the canvas, so that the `loaded` handler can hide the town and title without
    // switching off `Idle`, which sits on the splash itself.
    SceneObject& picture = Kit::Node(splash, "Picture");
    Scenery::Town(picture);
    SceneObject& title = Kit::Node(picture, "Title", TitlePlace());
    Kit::PopIn(title, 0.15f);
    Scenery::Logo(title, Placement::Fill());
    // The loading screen covers it with the same town.
    Scenes::Current().loaded.Add(&picture,
                                 [&picture](const std::string& scene) { picture.SetActive(scene == BootScene); });
}

void BuildLoadingScene() {
    SceneObject& screen = Kit::MakeScreen(SceneObject::Create("LoadingScreen"), LoadingOrder);
    Scenery::Town(screen);
    Scenery::Chase(screen, {130, 60});
    Scenery::Logo(screen, TitlePlace());
    Image& bar = Kit::Bar(screen, "Bar", Placement::At(Anchor::Bottom, {0, 26}, {1200, 60}));
    bar.fillAmount = 0;
    // `bar` is the part that fills. The label goes on its parent, the whole bar, so its place does
    // not depend on the fill.
    Kit::Label(*bar.GetTransform().Parent(), "Label", Placement::Fill(), "LOADING...", 36);
    screen.AddComponent<Loading>().loadingBar = bar;
}

} // namespace

void RegisterBoot() {
    Scenes::Current().Register(BootScene, BuildBootScene);
    Scenes::Current().Register("BootLoading", BuildLoadingScene);
}

// Order matters: the data service precedes the audio manager, and the link check needs the loaded
// sounds. The check also looks up the maps' scenes, so those must be registered before this runs,
// or it throws.
void PlaceLastingManagers() {
    PlaceDataManager();
    CheckCatalogueLinks(PlaceAudioManager());
    AddAdManagers();
    SceneObject& switcher = SceneObject::Create("SceneManagerHelper");
    // The right side of an assignment is evaluated first, so the overlay is complete before the
    // helper is added to the same object.
    switcher.AddComponent<SceneManagerHelper>().loadingScene = BuildSwitchOverlay(switcher);
}

void BootWithoutScreens() {
    BuildWhole(PlaceLastingManagers);
    // From here on this does by hand what the skipped screens would have been there for. The
    // managers must already be placed, as the calls below reach them through their instances.
    Idle::PrepareDevice();
    Device::Current().StartDebugConsole();
    AdsManager::Instance()->Init();
    // No scene load has taken place, so the helper gets an operation that is already done.
    SceneManagerHelper::Ins().AsyncOperation = std::make_shared<SceneOperation>(SceneOperation{.isDone = true});
}

} // namespace gloomers
