#pragma once

#include "ads/units/max/MaxModule.h"

namespace gloomers::KEVO {

/// What MAX's full-screen formats share. The network itself holds the loaded ads.
class MaxFullScreenModule : public MaxModule {
public:
    using MaxModule::MaxModule;

    void Load(int ID) override;
    bool IsLoaded(int ID) override;
    void Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) override;

protected:
    /// Real seconds between the ad's end and `Closed`, in which a late reward notice still counts. Not game seconds:
    /// an ad shown while the game is paused must still report its end and pay.
    static constexpr float CloseDelay = 0.2f;
};

/// Reports `Closed`, then `Watched` if the reward was granted.
class AdUnitmoduleReward_Max final : public MaxFullScreenModule {
public:
    AdUnitmoduleReward_Max();

private:
    void AfterDisplayed(int ID) override;
    void AfterDisplayFailed(int ID) override;
    void AfterHidden(int ID, const max::AdInfo& info) override;
    void OnRewardReceived(int, const max::AdInfo&) override { isRewarded = true; }

    bool isRewarded = false;
};

/// Reports `Closed`, then `Watched`, for every completed show.
class AdUnitModuleInter_Max final : public MaxFullScreenModule {
public:
    AdUnitModuleInter_Max();

    void Hide(int ID) override;

private:
    void AfterLoadFailed(int ID, const max::ErrorInfo& error) override;
    void AfterClicked(int ID, const max::AdInfo&) override { QueueLoadAfter(ID, BackOff(ID)); }
    void AfterDisplayFailed(int ID) override;
    void AfterHidden(int ID, const max::AdInfo& info) override;
};

/// Counts as showing only once its ad is on screen, and reports `Closed` without delay.
class AdUnitModuleAoa_Max final : public MaxFullScreenModule {
public:
    AdUnitModuleAoa_Max();

    void Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) override;

private:
    void AfterDisplayFailed(int ID) override;
    void AfterHidden(int ID, const max::AdInfo& info) override;
};

} // namespace gloomers::KEVO
