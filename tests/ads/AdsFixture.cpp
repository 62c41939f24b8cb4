/*
 * Furnishes a World with an empty configuration and code-built ad views, then drives the ad bridge
 * for the tests: units are added, the library starts, loads are awaited, ads are shown and
 * answered. Answers go to the PlainSurface on screen or, if there is none, to the named buttons of
 * the test view. States reported by callbacks gather in `states`, which Show rewinds between
 * attempts.
 */
#include "ads/AdsFixture.h"

#include "ads/bridge/NoAdPopUp.h"
#include "ads/native/AdNativeObject_UI.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gloomers::KEVO {
namespace {

using services::AdSurface;

// The button names are a contract with PressTestButton: CloseAd presses "First" and TakeReward
// presses "Second".
void BuildTestView(SceneObject& root) {
    SceneObject& box = root.CreateChild("Box");
    box.AddComponent<Text>();
    for (const char* name : {"First", "Second"}) {
        SceneObject& button = box.CreateChild(name);
        button.AddComponent<Button>();
        button.AddComponent<Text>();
    }
}

template <class Graphic>
Graphic& AddNativePart(SceneObject& parent, std::string name) {
    SceneObject& part = parent.CreateChild(std::move(name));
    RectTransform::Of(part);
    part.AddComponent<BoxCollider2D>();
    return part.AddComponent<Graphic>();
}

void BuildNativeView(SceneObject& root) {
    RectTransform::Of(root);
    auto& view = root.AddComponent<Ad::Native::AdNativeObject_UI>();
    view.cellTemplate = Template("Cell", [](SceneObject& cell) {
        RectTransform::Of(cell);
        cell.AddComponent<AspectRatioFitter>();
        AddNativePart<RawImage>(cell, "Picture");
    });
    view.adBGFitter = view.cellTemplate.Instantiate(&root.CreateChild("Cells").GetTransform());
    for (Ref<RawImage>* picture : {&view.adIcon, &view.adChoice})
        *picture = AddNativePart<RawImage>(root, "Picture");
    for (Ref<Text>* text : {&view.callToAction, &view.advertiser, &view.headLine, &view.body, &view.price, &view.store})
        *text = AddNativePart<Text>(root, "Text");
}

void PressTestButton(std::string_view name) {
    FindObject(name)->GetComponent<Button>()->Press();
}

} // namespace

// Runs from the constructor, and must run again after a Relaunch, before the library starts.
void AdsFixture::Furnish() {
    world->Provide(std::make_shared<KEVO_Data>());
    for (const char* path : {"AD/Aoa", "AD/Interstitial", "AD/Rewarded", "AD/Banner", "AD/Mrecs"})
        Templates::Register(path, BuildTestView);
    for (const char* path : {AdSurface::FullScreenPath, AdSurface::BoxPath, AdSurface::InspectorPath})
        Templates::Register(path, [](SceneObject& root) { root.AddComponent<PlainSurface>(); });
    Templates::Register("AD/AdNative", BuildNativeView);
    Templates::Register("AD/NoAd", [](SceneObject& root) {
        root.AddComponent<CanvasGroup>();
        root.AddComponent<NoAdPopUp>();
    });
}

AdUnitData& AdsFixture::AddUnit(AD_TYPE format, AD_NETWORK network, std::string unitId) {
    return Config().adUnits[format].emplace_back(AdUnitData{network, std::move(unitId)});
}

// Replaces any outcomes still queued for the unit: a count of 2 leaves exactly two NoFill answers.
void AdsFixture::FailLoads(int count, const std::string& unitId) {
    Server().script.nextLoads[unitId].assign(count, services::LoadOutcome::NoFill);
}

void AdsFixture::Start() {
    Bridge();
    RunFor(1);
}

void AdsFixture::StartWith(AD_TYPE format, AD_NETWORK network) {
    AddUnit(format, network);
    Start();
    WaitUntilLoaded(format);
}

void AdsFixture::WaitUntilLoaded(AD_TYPE format, int ID) {
    // A failed ASSERT leaves only this helper, so the test itself carries on after a timeout.
    ASSERT_TRUE(RunUntil([=] { return Bridge().IsAdLoaded(format, ID); }, 60));
}

AdCallback AdsFixture::Recorder() {
    return [this](int, AdUnitState state) { states.push_back(state); };
}

// Interupt counts only if it has arrived by the time ShowAd returns. With `states` at {Open}, a
// try that makes it {Open, Interupt} is rolled back to {Open} and repeated. The size check keeps
// an old Interupt, or an empty list, from being read as a new one.
void AdsFixture::Show(AD_TYPE format, const AdPlacement& placement, int ID) {
    const States before = states;
    do {
        states = before;
        Bridge().ShowAd(format, ID, Recorder(), false, placement);
    } while (states.size() > before.size() && states.back() == AdUnitState::Interupt);
    Settle();
}

void AdsFixture::TakeReward() {
    Surface() ? Surface()->accepted.Raise() : PressTestButton("Second");
    Settle();
}

void AdsFixture::CloseAd() {
    Surface() ? Surface()->closed.Raise() : PressTestButton("First");
    Settle();
}

// Has no button to fall back on, so a PlainSurface must be up.
void AdsFixture::ClickAd() {
    Surface()->clicked.Raise();
    Settle();
}

Ref<PlainSurface> AdsFixture::Surface() {
    const auto shown = FindObjectsOfType<PlainSurface>();
    EXPECT_LE(shown.size(), 1u);
    return shown.empty() ? Ref<PlainSurface>() : shown.front();
}

std::vector<int> AdsFixture::Waits(const std::string& unitId) {
    std::vector<int> waits;
    std::optional<float> previous;
    for (const services::AdRequestRecord& request : Server().Requests()) {
        if (request.unitId != unitId)
            continue;
        // A load is taken to end loadSeconds after its request. With loadSeconds at 1, requests at
        // 2 and 7 give 7 - 2 - 1 = 4. The first request has nothing before it, so one request
        // alone gives an empty list.
        if (previous)
            waits.push_back(Math::RoundToInt(request.time - *previous - Server().script.loadSeconds));
        previous = request.time;
    }
    return waits;
}

int AdsFixture::RequestCount(const std::string& unitId) {
    return static_cast<int>(std::ranges::count(Server().Requests(), unitId, &services::AdRequestRecord::unitId));
}

} // namespace gloomers::KEVO
