#pragma once

#include "ads/units/admob/AdmobViewModule.h"

#include <set>

namespace gloomers::KEVO {

/// Keeps each unit's view for the whole run, and loads refreshes and retries into it.
class AdUnitModuleBanner_Admob final : public AdmobViewModule {
public:
    void Load(int ID) override;
    bool IsLoaded(int ID) override { return ViewOf(ID) != nullptr; }
    void Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) override;
    void Hide(int ID) override;

private:
    void InitUnits(const std::vector<std::string>& unitIDs) override;
    void OnAdLoaded(int ID) override;
    void RetryAfter(int ID, float seconds) override { QueueLoadAfter(ID, seconds); }

    std::set<int> currentlyShown;
};

/// Loads nothing ahead: every show asks for a new collapsible banner, which appears when it arrives.
class AdUnitModuleCollapse_Admob final : public AdmobViewModule {
public:
    void Load(int ID) override;
    bool IsLoaded(int) override { return true; }
    void Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) override;
    void Hide(int ID) override;

private:
    void InitUnits(const std::vector<std::string>&) override {}
    void OnAdLoaded(int ID) override { ViewOf(ID)->Show(); }
    void OnAdImpression(int ID) override;
    void OnContentOpened(int ID) override;
    void OnContentClosed(int ID) override;
};

/// Makes a new view for every load.
class AdUnitModuleMrecs_Admob final : public AdmobViewModule {
public:
    void Load(int ID) override;
    /// Loads a new ad into the unit's present view.
    void Reload(int ID);
    bool IsLoaded(int ID) override { return loaded.contains(ID); }
    void Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) override;
    void Hide(int ID) override;

private:
    void InitUnits(const std::vector<std::string>& unitIDs) override;
    void OnAdLoaded(int ID) override;
    void OnContentOpened(int ID) override;
    void OnContentClosed(int ID) override;
    admob::Position PositionOf(int ID) const;
    void ReportShown(int ID, AdValue detail = {});
    void QueueRefresh(int ID, float seconds);

    std::set<int> currentlyShown;
    std::set<int> loaded;
};

} // namespace gloomers::KEVO
