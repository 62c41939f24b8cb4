/*
 * Drives the banner, collapsible banner and medium rectangle formats on top of the base class's
 * views. Banners and rectangles record in `currentlyShown` whether a unit is meant to be visible,
 * apart from the ad itself, so OnAdLoaded can decide whether a new ad appears or stays hidden. A
 * banner's refresh goes through QueueLoadAfter, a rectangle's through the shared timer slot.
 */
#include "ads/units/admob/AdmobViewUnits.h"

#include "ads/units/MrecCorner.h"
#include "services/RequestId.h"

namespace gloomers::KEVO {

void AdUnitModuleBanner_Admob::InitUnits(const std::vector<std::string>& unitIDs) {
    for (const int ID : FirstIndices(unitIDs)) {
        // Marked before the load, so that OnAdLoaded shows the first ad as soon as it arrives.
        if (Config().BannerDefaultShow)
            currentlyShown.insert(ID);
        Load(ID);
    }
}

void AdUnitModuleBanner_Admob::Load(int ID) {
    LogStartLoad(ID);
    if (!ViewOf(ID)) {
        const auto size = Config().IsAdptiveBanner ? admob::ViewSize::FullWidthAdaptiveBanner : admob::ViewSize::Banner;
        CreateView(ID, size, ConvertBannerPosition(Config().BannerPosition));
    }
    ViewOf(ID)->Load({});
}

void AdUnitModuleBanner_Admob::OnAdLoaded(int ID) {
    // A cheat build returns before a refresh is queued, so the chain of reloads ends here.
    if (Config().CHEAT_BUILD) {
        ViewOf(ID)->Hide();
        return;
    }
    if (const std::optional<float> period = RefreshTime(ID))
        QueueLoadAfter(ID, *period);
    if (currentlyShown.contains(ID))
        ViewOf(ID)->Show();
    else
        ViewOf(ID)->Hide();
}

void AdUnitModuleBanner_Admob::Show(int ID, const AdCallback& callback, const AdPlacement&) {
    if (!Accept(ID, callback, std::nullopt))
        return;
    if (const auto view = ViewOf(ID))
        view->Show();
    // IsLoaded only means that the view exists, which is true from the first Load on, so a show
    // can come before any ad. This mark lets OnAdLoaded show the ad when it arrives.
    currentlyShown.insert(ID);
}

void AdUnitModuleBanner_Admob::Hide(int ID) {
    if (const auto view = ViewOf(ID))
        view->Hide();
    currentlyShown.erase(ID);
}

void AdUnitModuleCollapse_Admob::Load(int ID) {
    // In the order of admob::Anchor's values.
    constexpr std::array AnchorNames{"top", "bottom", "topleft", "topright", "bottomleft", "bottomright", "center"};
    LogStartLoad(ID);
    const admob::Anchor anchor = ConvertBannerPosition(Config().CollapsePosition);
    if (!ViewOf(ID))
        CreateView(ID, admob::ViewSize::Banner, anchor);
    // The anchor's value is the index into the names: BottomCenter becomes `Anchor::Bottom`, value
    // 1, which gives "bottom". `at` throws for an anchor without a name.
    ViewOf(ID)->Load({.extras = {{"collapsible", AnchorNames.at(static_cast<std::size_t>(anchor))},
                                 {"collapsible_request_id", services::NewRequestId()}}});
}

void AdUnitModuleCollapse_Admob::Show(int ID, const AdCallback& callback, const AdPlacement&) {
    if (Accept(ID, callback, std::nullopt))
        Load(ID);
}

void AdUnitModuleCollapse_Admob::Hide(int ID) {
    if (const auto view = ViewOf(ID))
        view->Hide();
}

void AdUnitModuleCollapse_Admob::OnAdImpression(int ID) {
    // For this format `Watched` comes from the impression, not from the close.
    InvokeCallback(ID, AdUnitState::Watched);
    AdmobViewModule::OnAdImpression(ID);
}

void AdUnitModuleCollapse_Admob::OnContentOpened(int ID) {
    InvokeCallback(ID, AdUnitState::Open);
    AdmobViewModule::OnContentOpened(ID);
}

void AdUnitModuleCollapse_Admob::OnContentClosed(int ID) {
    AdmobViewModule::OnContentClosed(ID);
    Raise(AdUnitEvent::OnClosed, {UnitId(ID)});
    InvokeCallback(ID, AdUnitState::Closed);
}

void AdUnitModuleMrecs_Admob::InitUnits(const std::vector<std::string>& unitIDs) {
    for (const int ID : AllIndices(unitIDs))
        Load(ID);
}

admob::Position AdUnitModuleMrecs_Admob::PositionOf(int ID) const {
    // With any setting but `Custom`, all units share one anchor. With `Custom`, each unit's place
    // is worked out from its own Position.
    if (Config().MrecsPosition != BannerPosition::Custom)
        return ConvertBannerPosition(Config().MrecsPosition);
    const Vec2 corner = MrecCorner(Unit(ID).Position);
    return admob::Point{Math::TruncateToInt(corner.x), Math::TruncateToInt(corner.y)};
}

void AdUnitModuleMrecs_Admob::Load(int ID) {
    LogStartLoad(ID);
    // The new view has no ad yet, so the unit counts as not loaded until OnAdLoaded enters it
    // again.
    loaded.erase(ID);
    CreateView(ID, admob::ViewSize::MediumRectangle, PositionOf(ID)).Load({});
}

void AdUnitModuleMrecs_Admob::Reload(int ID) {
    // Leaves `loaded` as it is, so a loaded unit still counts as loaded during the request. A unit
    // without a view is ignored.
    if (const auto view = ViewOf(ID))
        view->Load({});
}

void AdUnitModuleMrecs_Admob::OnAdLoaded(int ID) {
    loaded.insert(ID);
    const auto view = ViewOf(ID);
    // A hidden unit returns before a refresh is queued; its timer starts with Show.
    if (Config().CHEAT_BUILD || !currentlyShown.contains(ID)) {
        view->Hide();
        return;
    }
    if (!view->IsDestroyed()) {
        view->Show();
        ReportShown(ID);
    }
    // Worked out again, because the unit's Position may have changed since the view was created.
    view->MoveTo(PositionOf(ID));
    if (const float period = RefreshTime(ID).value_or(0); period > 0)
        QueueRefresh(ID, period);
}

void AdUnitModuleMrecs_Admob::Show(int ID, const AdCallback& callback, const AdPlacement&) {
    // `insert` reports false for a unit that is already shown, so a second Show neither reports it
    // again nor restarts its refresh wait.
    if (!Accept(ID, callback, std::nullopt) || !currentlyShown.insert(ID).second)
        return;
    ReportShown(ID);
    if (const std::optional<float> period = RefreshTime(ID))
        QueueRefresh(ID, *period);
    ViewOf(ID)->Show();
    ViewOf(ID)->MoveTo(PositionOf(ID));
}

void AdUnitModuleMrecs_Admob::Hide(int ID) {
    const auto view = ViewOf(ID);
    if (!view)
        return;
    view->Hide();
    currentlyShown.erase(ID);
    // Otherwise a pending refresh would still load a new ad after the unit was hidden.
    StopTimerSlot();
    // OnAdLoaded starts no timer for a period of zero or less, so hiding is the moment to fetch
    // the next ad. With a period of 30, or with none, the present ad stays.
    if (const std::optional<float> period = RefreshTime(ID); period && *period <= 0)
        Load(ID);
}

void AdUnitModuleMrecs_Admob::ReportShown(int ID, AdValue detail) {
    RaiseFor(ID, AdUnitEvent::OnShowed, std::move(detail));
    InvokeCallback(ID, AdUnitState::Open);
}

void AdUnitModuleMrecs_Admob::QueueRefresh(int ID, float seconds) {
    QueueInTimerSlot(seconds, [this, ID] {
        // The unit stays in `currentlyShown`, so OnAdLoaded shows the new view once its ad is
        // there.
        ViewOf(ID)->Hide();
        Load(ID);
    });
}

void AdUnitModuleMrecs_Admob::OnContentOpened(int ID) {
    AdmobViewModule::OnContentOpened(ID);
    ReportShown(ID, ViewOf(ID));
}

void AdUnitModuleMrecs_Admob::OnContentClosed(int ID) {
    AdmobViewModule::OnContentClosed(ID);
    RaiseFor(ID, AdUnitEvent::OnClosed, ViewOf(ID));
    InvokeCallback(ID, AdUnitState::Closed);
}

} // namespace gloomers::KEVO
