/*
 * Keeps MAX banners and rectangles in step with what the game last asked for. A set of marked unit
 * indices records that wish, and each finished load reads it to show or hide the view, so the mark
 * has to be set before a load is requested. A banner gets its view at init and is then only loaded
 * again, while a rectangle's Load creates the view each time. Timed refreshing of rectangles runs
 * from Load through Present to a queued load, and stops once a load finishes for an unmarked unit.
 */
#include "ads/units/max/MaxViewUnits.h"

#include "ads/tracking/TrackingDefault.h"
#include "ads/units/MrecCorner.h"

namespace gloomers::KEVO {
namespace {

// The full-screen lines are left out and stay null.
constexpr MaxLogLines ViewLines(const char* init) {
    return {
        .init = init,
        .loaded = " {0} ==> {1} ad loaded {2} <==",
        .loadFailed = " {0} ==> {1} ad failed to load with error code: {3} <==",
        .clicked = " {0} ==> {1} ad clicked <==",
        .paid = " {0} ==> {1} ad paid <==",
        .expanded = " {0} ==> {1} ad expanded! <==",
        .collapsed = " {0} ==> {1} ad collapse! <==",
    };
}

// Reports the last response only. Without responses the result is empty, since back() on an empty
// list is undefined.
std::string LastResponseText(const max::Waterfall& waterfall) {
    if (waterfall.responses.empty())
        return {};
    const max::NetworkResponse& last = waterfall.responses.back();
    return fmt::format("\nNetwork -> {}\n...adLoadState: {}{}", last.network, last.loadState,
                       last.error ? "\n...error: " + *last.error : "");
}

} // namespace

void MaxViewModule::Mark(int ID, bool wanted) {
    if (wanted)
        marked.insert(ID);
    else
        marked.erase(ID);
}

void MaxViewModule::SetOnScreen(int ID, bool shown) {
    if (shown)
        Sdk().Show(sdkFormat, UnitId(ID));
    else
        Sdk().Hide(sdkFormat, UnitId(ID));
}

AdUnitModuleBanner_Max::AdUnitModuleBanner_Max()
    : MaxViewModule(max::Format::Banner, ViewLines("{0}==> Init {1}!!! <==")) {}

void AdUnitModuleBanner_Max::InitUnit(int ID) {
    // AfterLoaded decides by this mark whether the banner appears, so it is set before the load.
    Mark(ID, Config().BannerDefaultShow);
    if (CheckID(ID))
        CreateBanner(ID);
}

void AdUnitModuleBanner_Max::CreateBanner(int ID) {
    constexpr float LargestDivisor = 100;
    const AdUnitData& unit = Unit(ID);
    // The cast carries the number over unchanged, so both enumerations must number the positions
    // alike.
    Sdk().CreateView(sdkFormat, unit.UnitId, static_cast<max::Position>(Config().BannerPosition));
    Sdk().SetBannerBackground(unit.UnitId, {1, 1, 1, 0});
    if (!HasRefreshEntry())
        Sdk().SetAutoRefresh(sdkFormat, unit.UnitId, true);
    // A Size.x between 0 and 100, both excluded, divides the screen's width instead of being a
    // width: 1080 pixels, a Size.x of 2 and a density of 3 give 1080 / 2 / 3 = 180.
    if (Config().IsAdptiveBanner && unit.Size.x > 0 && unit.Size.x < LargestDivisor)
        Sdk().SetBannerWidth(unit.UnitId, Screen::Size().x / unit.Size.x / Sdk().ScreenDensity());
    Load(ID);
}

void AdUnitModuleBanner_Max::LogLoadFailed(int ID, const max::ErrorInfo& error) const {
    Say(Log::Level::Error, lines.loadFailed, ID, error.message);
    Log::Error("Waterfall Name: ");
    if (error.waterfall)
        Log::Error("{} and Test Name: {}", error.waterfall->name, error.waterfall->testName);
}

void AdUnitModuleBanner_Max::AfterLoadFailed(int ID, const max::ErrorInfo& error) {
    // Without retries no new load is queued, and the last response is not logged either.
    if (!Config().KeepsTrying(adFomart()))
        return;
    MaxViewModule::AfterLoadFailed(ID, error);
    if (error.waterfall)
        Log::Error("{}", LastResponseText(*error.waterfall));
}

void AdUnitModuleBanner_Max::AfterClicked(int, const max::AdInfo& info) {
    TrackingDefault::CheckMaxRev(info);
}

void AdUnitModuleBanner_Max::Show(int ID, const AdCallback& callback, const AdPlacement&) {
    // A refused request leaves both the mark and the view unchanged.
    if (!Accept(ID, callback, std::nullopt))
        return;
    Mark(ID, true);
    SetOnScreen(ID, true);
}

void AdUnitModuleBanner_Max::Hide(int ID) {
    if (!CheckID(ID))
        return;
    Mark(ID, false);
    SetOnScreen(ID, false);
}

AdUnitModuleMrecs_Max::AdUnitModuleMrecs_Max()
    : MaxViewModule(max::Format::MRec, ViewLines(" {0} ==> Init {1}! <==")) {}

void AdUnitModuleMrecs_Max::InitUnit(int ID) {
    Mark(ID, Config().MrecsDefaultShow);
    Load(ID);
}

void AdUnitModuleMrecs_Max::Load(int ID) {
    if (!CheckID(ID))
        return;
    if (Config().MrecsPosition == BannerPosition::Custom) {
        const Vec2 corner = MrecCorner(Unit(ID).Position);
        Sdk().CreateMRecAt(UnitId(ID), corner.x, corner.y);
    } else {
        Sdk().CreateView(sdkFormat, UnitId(ID), static_cast<max::Position>(Config().MrecsPosition));
    }
    RequestAd(ID);
    ResetFailures(ID);
}

void AdUnitModuleMrecs_Max::AfterLoaded(int ID) {
    // Never erased here, so the unit still counts as loaded after a later failure or a Hide.
    loadedOnce.insert(ID);
    // The unit may have been hidden while its ad was loading. Returning here also ends timed
    // refreshing, which only Present queues.
    if (!IsMarked(ID)) {
        SetOnScreen(ID, false);
        return;
    }
    Present(ID);
    if (!HasRefreshEntry())
        Sdk().SetAutoRefresh(sdkFormat, UnitId(ID), true);
}

void AdUnitModuleMrecs_Max::AfterLoadFailed(int ID, const max::ErrorInfo& error) {
    // A unit that is not wanted on screen fails without a callback.
    if (IsMarked(ID))
        InvokeCallback(ID, AdUnitState::Interupt);
    if (Config().KeepsTrying(adFomart()))
        MaxViewModule::AfterLoadFailed(ID, error);
}

void AdUnitModuleMrecs_Max::Show(int ID, const AdCallback& callback, const AdPlacement&) {
    if (!Accept(ID, callback, std::nullopt))
        return;
    Mark(ID, true);
    Present(ID);
}

void AdUnitModuleMrecs_Max::Present(int ID) {
    SetOnScreen(ID, true);
    RaiseFor(ID, AdUnitEvent::OnShowed);
    InvokeCallback(ID, AdUnitState::Open);
    if (!HasRefreshEntry())
        return;
    // Turned off first, so that the network and the bridge do not both replace the ad. A period of
    // 30 queues a load after 30; a missing, zero or negative one queues none.
    Sdk().SetAutoRefresh(sdkFormat, UnitId(ID), false);
    if (const float period = RefreshTime(ID).value_or(0); period > 0)
        QueueLoadAfter(ID, period);
}

void AdUnitModuleMrecs_Max::Hide(int ID) {
    if (!CheckID(ID))
        return;
    SetOnScreen(ID, false);
    Mark(ID, false);
    if (!HasRefreshEntry())
        return;
    Sdk().SetAutoRefresh(sdkFormat, UnitId(ID), false);
    // With a period of 0 or less, Present queued nothing, so hiding fetches the next ad. The mark
    // is already cleared, which keeps that ad hidden when it arrives.
    if (const std::optional<float> period = RefreshTime(ID); period && *period <= 0)
        Load(ID);
}

} // namespace gloomers::KEVO
