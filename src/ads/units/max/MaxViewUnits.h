#pragma once

#include "ads/units/max/MaxModule.h"

#include <set>

namespace gloomers::KEVO {

/// What MAX's banners and rectangles share: which units the game wants on screen.
class MaxViewModule : public MaxModule {
public:
    using MaxModule::MaxModule;

protected:
    void Mark(int ID, bool wanted);
    bool IsMarked(int ID) const { return marked.contains(ID); }
    void SetOnScreen(int ID, bool shown);

private:
    std::set<int> marked;
};

/// The network refreshes its banners, unless the bridge has a banner period: then nothing does.
class AdUnitModuleBanner_Max final : public MaxViewModule {
public:
    AdUnitModuleBanner_Max();

    void Load(int ID) override { RequestAd(ID); }
    bool IsLoaded(int) override { return Sdk().IsInitialized(); }
    void Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) override;
    void Hide(int ID) override;

private:
    void InitUnit(int ID) override;
    void CreateBanner(int ID);
    void LogLoadFailed(int ID, const max::ErrorInfo& error) const override;
    void AfterLoaded(int ID) override { SetOnScreen(ID, IsMarked(ID) && !Config().CHEAT_BUILD); }
    void AfterLoadFailed(int ID, const max::ErrorInfo& error) override;
    void AfterClicked(int ID, const max::AdInfo& info) override;
};

/// Refreshes a shown rectangle by the bridge's period. A failing one is tried again every 2 s, since each request
/// starts the count of failures anew.
class AdUnitModuleMrecs_Max final : public MaxViewModule {
public:
    AdUnitModuleMrecs_Max();

    void Load(int ID) override;
    void Reload(const std::string& unitId) { Sdk().Load(sdkFormat, unitId); }
    bool IsLoaded(int ID) override { return Sdk().IsInitialized() && loadedOnce.contains(ID); }
    void Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) override;
    void Hide(int ID) override;

private:
    void InitUnit(int ID) override;
    void AfterLoaded(int ID) override;
    void AfterLoadFailed(int ID, const max::ErrorInfo& error) override;
    /// Shows the unit, reports it and, where the bridge has a rectangle period, takes its refreshing over.
    void Present(int ID);

    std::set<int> loadedOnce;
};

} // namespace gloomers::KEVO
