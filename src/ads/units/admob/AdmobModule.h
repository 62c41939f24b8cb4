#pragma once

#include "ads/bridge/AdUnitModule.h"
#include "services/AdMob.h"

namespace gloomers::KEVO {

namespace admob = services::admob;

/// AdMob has no anchors at the middle of the sides: those, and `Custom`, go to the top.
admob::Anchor ConvertBannerPosition(BannerPosition position);

/// What AdMob's modules share: the handling of the notices that all formats treat alike.
class AdmobModule : public AdUnitModule {
protected:
    static admob::Sdk& Sdk();

    void LogStartLoad(int ID) const;
    void ReportLoadFailed(int ID, const admob::Error& error);
    void ReportClick(int ID, AdValue detail);
    void OnAdPaid(int ID, const admob::PaidValue& value);
};

} // namespace gloomers::KEVO
