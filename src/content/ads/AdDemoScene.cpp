#include "ads/bridge/AdManagerDemo.h"
#include "ads/bridge/FireBaseManagerDemo.h"
#include "ads/util/AdmobMediation.h"
#include "content/ads/AdViewParts.h"
#include "content/ui/KitControls.h"
#include "engine/scene/Scenes.h"

namespace gloomers::AdViews {
namespace {

using KEVO::AD_TYPE;
using KEVO::AdBridge;

constexpr Vec2 kButtonSize{400, Kit::TouchSize};
constexpr float kGap = 14;

/// The page's status line: whether remote values have arrived, and the last state that a show reported.
class DemoStatus final : public Component {
public:
    void OnStart() override { AdBridge::Instant(); }

    void OnUpdate() override {
        const bool fetched = FireBaseManagerDemo::Instant().IsFetchDone();
        GetComponent<Text>()->text =
            fmt::format("Remote values: {}     {}", fetched ? "fetched" : "waiting", lastState);
    }

    KEVO::AdCallback Listener(AD_TYPE format) {
        return [status = Ref(this), format](int, KEVO::AdUnitState state) {
            if (status)
                status->lastState = fmt::format("{}: {}", format, state);
        };
    }

private:
    std::string lastState;
};

void AddAction(Kit::Host grid, const std::string& label, Color color, std::function<void()> action) {
    Button& button = Kit::TextButton(grid, label, Placement::Centered({}, kButtonSize), label, color);
    button.GetComponentInChildren<Text>()->style.fontSize = 38;
    button.onClick.Add(std::move(action));
}

void AddFullScreenActions(Kit::Host grid, AdManagerDemo& demo, DemoStatus& status) {
    AddAction(grid, "App-open", Palette::Orange, [&] { demo.ShowAoa(status.Listener(AD_TYPE::Aoa)); });
    AddAction(grid, "Interstitial", Palette::Orange, [&] { demo.ShowInterstitial(status.Listener(AD_TYPE::Inter)); });
    AddAction(grid, "Rewarded", Palette::Orange,
              [&] { demo.ShowRewardVideo(status.Listener(AD_TYPE::Reward), /*showNoAds=*/true, 0, "demo"); });
}

/// Each row shows and hides one format of the library, and ends with one action of the direct AdMob component.
void AddViewActions(Kit::Host grid, AdManagerDemo& demo, AdmobMediation& direct, Transform& nativeSlot) {
    const auto addRow = [&](const std::string& format, auto show, auto hide, const std::string& other, auto action) {
        AddAction(grid, "Show " + format, Palette::Green, show);
        AddAction(grid, "Hide " + format, Palette::Grey, hide);
        AddAction(grid, other, Palette::Purple, action);
    };
    const auto show = [](AD_TYPE format) { return [format] { AdBridge::Instant().ShowAd(format); }; };
    const auto hide = [](AD_TYPE format) { return [format] { AdBridge::Instant().HideAd(format); }; };

    addRow(
        "banner", [&] { demo.ShowBanner(0); }, [&] { demo.HideBanner(0); }, "Direct banner",
        [&] { direct.ShowNormalBanner(); });
    addRow("collapsible", show(AD_TYPE::Collapse), hide(AD_TYPE::Collapse), "Direct collapsible",
           [&] { direct.ShowCollapsibleWithoutAutoRefresh(); });
    addRow(
        "rectangle", [&] { demo.ShowMRECs(0); }, [&] { demo.HideMRECs(0); }, "Direct remove",
        [&] { direct.DestroyBannerView(); });
    const auto showNative = [&] {
        // AdMob's native ads are laid out by the game; Pangle draws its own.
        if (AdBridge::Instant().getNativeObject())
            AdBridge::Instant().ShowAd(nativeSlot);
        else
            demo.ShowNative(0);
    };
    addRow(
        "native", showNative, [&] { demo.HideNativeAsync(0); }, "Direct app-open", [&] { direct.ShowAppOpenAd(); });
    addRow("overlay", show(AD_TYPE::NativeOverlay), hide(AD_TYPE::NativeOverlay), "Remote values",
           [] { KEVO::FireBaseBridge::Instant().ShowDataDebuggerAsync(); });
}

void BuildDemoScene() {
    auto& demo = SceneObject::Create("AdManagerDemo").AddComponent<AdManagerDemo>();
    SceneObject::Create("FireBaseManagerDemo").AddComponent<FireBaseManagerDemo>();
    auto& direct = SceneObject::Create("AdmobMediation").AddComponent<AdmobMediation>();
    direct.adUnitId = "direct-banner";
    direct.AOAId = "direct-app-open";

    SceneObject& screen = Kit::MakeScreen(SceneObject::Create("AdDemo"));
    Kit::Backdrop(screen, "Backdrop", Palette::Panel, {0.5f, 0.5f, 0.7f});
    SceneObject& nativeSlot = Kit::Node(screen, "NativeSlot", Placement::At(Anchor::Left, {35, -100}, Vec2(400)));
    auto& status = Kit::Label(screen, "Status", Placement::Centered({290, 375}, {1240, 60}), "", 40)
                       .GetObject()
                       .AddComponent<DemoStatus>();
    auto& grid =
        Kit::Node(screen, "Actions", Placement::Centered({290, -40}, {1240, 750})).AddComponent<GridLayoutGroup>();
    grid.cellSize = kButtonSize;
    grid.spacing = Vec2(kGap);
    grid.columns = 3;
    AddViewActions(grid, demo, direct, nativeSlot.GetTransform());
    AddFullScreenActions(grid, demo, status);
}

} // namespace

void RegisterDemoScene() {
    Scenes::Current().Register("AdDemo", BuildDemoScene);
}

} // namespace gloomers::AdViews
