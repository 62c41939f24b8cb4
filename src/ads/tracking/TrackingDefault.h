#pragma once

#include "ads/bridge/AdEventTable.h"
#include "ads/bridge/Singleton.h"

namespace gloomers::KEVO {

/// One paid impression.
struct SDKAdInfo {
    std::string ad_format;
    double value = 0;     ///< In currency units.
    std::string location; ///< The placement.
    std::string ad_network;
};

/// Turns the bridge's events into "ads_<format>_<word>" analytics events, and paid ones into revenue reports.
class TrackingDefault : public LastingSingleton<TrackingDefault> {
public:
    /// Subscribes to every format. The bridge calls this once.
    void Init();

    // These throw when the error or the placement is there but is not a text.
    static void OnAdNormal(AD_TYPE adType, std::string_view unitEvent, const AdEventData& datas);
    static void OnAdFail(AD_TYPE adType, std::string_view unitEvent, const AdEventData& datas);

    static void OnMaxPaid(const services::max::AdInfo& info, const std::string& placement);
    static void OnAdmobPaid(const services::admob::PaidValue& paid, const std::string& placement, AD_TYPE adType);
    static void LogSDKRev(const SDKAdInfo& adInfo);

    // A second record of each impression, sent straight from the modules, against which the first is checked.
    static void CheckMaxRev(const services::max::AdInfo& impressionData);
    static void CheckAdMobRev(const services::admob::PaidValue& impressionData);

    void OnDestroy() override;

private:
    static void OnAdPaid(AD_TYPE adType, AD_NETWORK network, const AdEventData& datas);
};

} // namespace gloomers::KEVO
