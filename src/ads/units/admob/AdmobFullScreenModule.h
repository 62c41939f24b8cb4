#pragma once

#include "ads/units/admob/AdmobModule.h"

namespace gloomers::KEVO {

/// The core of AdMob's full-screen formats. Each unit holds one ad, which is replaced after every show.
class AdmobFullScreenModule : public AdmobModule {
public:
    explicit AdmobFullScreenModule(admob::FullScreenFormat sdkFormat) : sdkFormat(sdkFormat) {}

    void Load(int ID) override;
    bool IsLoaded(int ID) override;

protected:
    using AdObject = std::shared_ptr<admob::FullScreenAd>;

    void InitUnits(const std::vector<std::string>& unitIDs) override;

    virtual void RequestAd(int ID);
    /// Without an error, the network completed the load with nothing at all.
    virtual void OnAdLoadFailedEvent(int ID, const std::optional<admob::Error>& error);
    virtual bool RetriesFailedLoads() const { return true; }
    virtual void ReportLoaded(int ID, const admob::ResponseInfo& response);
    virtual void OnAdImpression() {}
    virtual void OnAdClickedEvent(int ID);
    virtual void ReportClosed(int ID) { InvokeCallback(ID, AdUnitState::Closed); }

    std::map<int, AdObject> unitObjs;

private:
    void OnAdLoaded(int ID, const AdObject& ad);
    void OnAdDisplayedEvent(int ID);
    void OnAdDisplayFailedEvent(int ID, const admob::Error& error);
    void OnAdDismissedEvent(int ID);

    const admob::FullScreenFormat sdkFormat;
};

} // namespace gloomers::KEVO
