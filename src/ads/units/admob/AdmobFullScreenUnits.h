#pragma once

#include "ads/units/admob/AdmobFullScreenModule.h"

#include <chrono>

namespace gloomers::KEVO {

/// Reports `Watched` while the ad is still up, then `Closed`.
class AdUnitModuleReward_Admob final : public AdmobFullScreenModule {
public:
    AdUnitModuleReward_Admob() : AdmobFullScreenModule(admob::FullScreenFormat::Rewarded) {}

    void Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) override;

private:
    void OnRewardEarned(int ID, const AdCallback& callback);
};

/// Reports `Closed`, then `Watched`, for every completed show.
class AdUnitModuleInter_Admob final : public AdmobFullScreenModule {
public:
    AdUnitModuleInter_Admob() : AdmobFullScreenModule(admob::FullScreenFormat::Interstitial) {}

    void Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) override;

private:
    void ReportClosed(int ID) override;
};

/// Its ads expire after four hours, and it counts as showing only once one is on screen.
class AdUnitModuleAoa_Admob final : public AdmobFullScreenModule {
public:
    AdUnitModuleAoa_Admob() : AdmobFullScreenModule(admob::FullScreenFormat::AppOpen) {}

    bool IsLoaded(int ID) override;
    void Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) override;

private:
    void RequestAd(int ID) override;
    void OnAdLoadFailedEvent(int ID, const std::optional<admob::Error>& error) override;
    bool RetriesFailedLoads() const override { return Config().KeepsTrying(adFomart()); }
    void ReportLoaded(int ID, const admob::ResponseInfo& response) override;
    void OnAdImpression() override;
    void OnAdClickedEvent(int ID) override;

    std::map<int, std::chrono::system_clock::time_point> expireTimes;
};

} // namespace gloomers::KEVO
