/*
 * Builds a test page of buttons for the ad formats and registers it as a scene. BuildDemoScene
 * creates the managers first, then the status line and three grids, and wires the buttons to them.
 * Full-screen shows go through AdManagerDemo with a listener that feeds the status line, the view
 * formats go partly through AdManagerDemo and partly straight to AdBridge, and the direct ads use
 * AdmobMediation alone. Clicks come after the builders have returned, so what a button captures
 * has to be a component, another scene part or a value, not a builder's local.
 */
#include "ads/bridge/AdManagerDemo.h"
#include "ads/bridge/FireBaseManagerDemo.h"
#include "ads/util/AdmobMediation.h"
#include "content/ads/AdViewParts.h"
#include "content/ui/KitControls.h"
#include "engine/scene/Scenes.h"
#include "services/AdMob.h"
#include "services/Max.h"
#include "services/Services.h"

namespace gloomers::AdViews {
namespace {

using KEVO::AD_TYPE;
using KEVO::AdBridge;

constexpr Vec2 ButtonSize{270, Kit::TouchSize};
constexpr float Gap = 12;
// The page keeps clear of the top, the left and the bottom, where the ads appear.
constexpr float PageX = 240;
// Centred 240 to the right, the page runs from 460 left of the middle to 940 right of it. Five
// buttons of 270 with four gaps of 12 take 1398, so a row has room for five.
constexpr float PageWidth = 1400;

/// The page's status line: whether remote values have arrived, and the last state that a show reported.
class DemoStatus final : public Component {
public:
    void OnStart() override { AdBridge::Instant(); }

    void OnUpdate() override {
        const bool fetched = FireBaseManagerDemo::Instant().IsFetchDone();
        // Needs a Text on the same object, which BuildDemoScene provides by adding this component
        // to the status label.
        GetComponent<Text>()->text =
            fmt::format("Remote values: {}     {}", fetched ? "fetched" : "waiting", lastState);
    }

    KEVO::AdCallback Listener(AD_TYPE format) {
        // A report may come after the status line is gone, so the listener holds a Ref and checks
        // it before writing. The formats share one lastState, so the latest report wins.
        return [status = Ref(this), format](int, KEVO::AdUnitState state) {
            if (status)
                status->lastState = fmt::format("{}: {}", format, state);
        };
    }

private:
    std::string lastState;
};

void AddAction(Kit::Host grid, const std::string& label, Color color, std::function<void()> action) {
    Button& button = Kit::TextButton(grid, label, Placement::Centered({}, ButtonSize), label, color);
    button.GetComponentInChildren<Text>()->style.fontSize = 30;
    button.onClick.Add(std::move(action));
}

void AddFullScreenActions(Kit::Host grid, AdManagerDemo& demo, DemoStatus& status) {
    // demo and status are references, so these captures bind to the components and not to the
    // parameters; the buttons work as long as those components live.
    AddAction(grid, "App-open", Palette::Orange, [&] { demo.ShowAoa(status.Listener(AD_TYPE::Aoa)); });
    AddAction(grid, "Interstitial", Palette::Orange, [&] { demo.ShowInterstitial(status.Listener(AD_TYPE::Inter)); });
    AddAction(grid, "Rewarded", Palette::Orange,
              [&] { demo.ShowRewardVideo(status.Listener(AD_TYPE::Reward), /*showNoAds=*/true, 0, "demo"); });
}

void AddShowAndHide(Kit::Host grid, const std::string& format, std::function<void()> show, std::function<void()> hide) {
    AddAction(grid, "Show " + format, Palette::Green, std::move(show));
    AddAction(grid, "Hide " + format, Palette::Grey, std::move(hide));
}

void AddViewActions(Kit::Host grid, AdManagerDemo& demo, Transform& nativeSlot) {
    // The native object is asked for at each click, not when the page is built, so the button
    // follows what is there at that moment.
    const auto showNative = [&] {
        // AdMob's native ads are laid out by the game; Pangle draws its own.
        if (AdBridge::Instant().getNativeObject())
            AdBridge::Instant().ShowAd(nativeSlot);
        else
            demo.ShowNative(0);
    };
    const auto show = [](AD_TYPE format) { return [format] { AdBridge::Instant().ShowAd(format); }; };
    const auto hide = [](AD_TYPE format) { return [format] { AdBridge::Instant().HideAd(format); }; };
    // Binds the demo and unit index 0, which turns a method that takes an index into the
    // argument-free action AddShowAndHide expects.
    const auto onFirstUnit = [&demo](void (AdManagerDemo::*call)(int)) { return std::bind_front(call, &demo, 0); };

    AddShowAndHide(grid, "banner", onFirstUnit(&AdManagerDemo::ShowBanner), onFirstUnit(&AdManagerDemo::HideBanner));
    AddShowAndHide(grid, "collapsible", show(AD_TYPE::Collapse), hide(AD_TYPE::Collapse));
    AddShowAndHide(grid, "rectangle", onFirstUnit(&AdManagerDemo::ShowMRECs), onFirstUnit(&AdManagerDemo::HideMRECs));
    AddShowAndHide(grid, "native", showNative, onFirstUnit(&AdManagerDemo::HideNativeAsync));
    AddShowAndHide(grid, "overlay", show(AD_TYPE::NativeOverlay), hide(AD_TYPE::NativeOverlay));
}

void AddDirectActions(Kit::Host grid, AdmobMediation& direct) {
    // The first direct ad shows itself once loaded; this button is for the ones loaded after it.
    AddAction(grid, "Direct app-open", Palette::Purple, [&] { direct.ShowAppOpenAd(); });
    AddAction(grid, "Direct banner", Palette::Purple, [&] { direct.ShowNormalBanner(); });
    AddAction(grid, "Direct collapsible", Palette::Purple, [&] { direct.ShowCollapsibleWithoutAutoRefresh(); });
    AddAction(grid, "Direct remove", Palette::Purple, [&] { direct.DestroyBannerView(); });
}

GridLayoutGroup& AddGrid(SceneObject& screen, std::string name, float y, int rows) {
    const Vec2 size{PageWidth, static_cast<float>(rows) * (ButtonSize.y + Gap)};
    auto& grid =
        Kit::Node(screen, std::move(name), Placement::Centered({PageX, y}, size)).AddComponent<GridLayoutGroup>();
    grid.cellSize = ButtonSize;
    grid.spacing = Vec2(Gap);
    grid.rows = rows;
    return grid;
}

void BuildDemoScene() {
    auto& demo = SceneObject::Create("AdManagerDemo").AddComponent<AdManagerDemo>();
    SceneObject::Create("FireBaseManagerDemo").AddComponent<FireBaseManagerDemo>();
    auto& direct = SceneObject::Create("AdmobMediation").AddComponent<AdmobMediation>();
    // Both ids have to be in place before a load reads them: LoadAppOpenAd takes AOAId once the
    // SDK has initialised, and CreateBannerView takes adUnitId at the first banner.
    direct.adUnitId = "direct-banner";
    direct.AOAId = "direct-app-open";

    SceneObject& screen = Kit::MakeScreen(SceneObject::Create("AdDemo"));
    Kit::Backdrop(screen, "Backdrop", Palette::Panel, {0.5f, 0.5f, 0.7f});
    SceneObject& nativeSlot = Kit::Node(screen, "NativeSlot", Placement::At(Anchor::Left, {35, -100}, Vec2(400)));
    Text& statusLine = Kit::Label(screen, "Status", Placement::Centered({PageX, 385}, {PageWidth, 44}), "", 36);
    auto& status = statusLine.GetObject().AddComponent<DemoStatus>();

    // Three ad buttons and two debugging ones fill this row of five. The direct row likewise takes
    // four and one, and the views fill two rows with ten, so another button in any grid needs more
    // rows.
    GridLayoutGroup& fullScreen = AddGrid(screen, "FullScreen", 302, 1);
    AddFullScreenActions(fullScreen, demo, status);
    AddViewActions(AddGrid(screen, "Views", 119, 2), demo, nativeSlot.GetTransform());
    GridLayoutGroup& directGrid = AddGrid(screen, "Direct", -64, 1);
    AddDirectActions(directGrid, direct);

    // The debugging screens, whose gestures take more fingers than a mouse has.
    AddAction(fullScreen, "Remote values", Palette::Blue,
              [] { KEVO::FireBaseBridge::Instant().ShowDataDebuggerAsync(); });
    AddAction(fullScreen, "MAX inspector", Palette::Blue,
              [] { services::Get<services::max::Sdk>().ShowMediationDebugger(); });
    AddAction(directGrid, "AdMob inspector", Palette::Blue,
              [] { services::Get<services::admob::Sdk>().OpenAdInspector([](const auto&) {}); });
}

} // namespace

void RegisterDemoScene() {
    // Once registered, the scene can be started with --scene AdDemo, a name StartGame looks up
    // through IndexOf.
    Scenes::Current().Register("AdDemo", BuildDemoScene);
}

} // namespace gloomers::AdViews
