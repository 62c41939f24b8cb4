/*
 * Translates banner positions into AdMob's anchors and gives AdMob's modules one way to report a
 * failed load, a click or a payment. Each report writes a log line and raises the bridge's event;
 * a click also goes to the unit's callback, and a payment to revenue tracking.
 */
#include "ads/units/admob/AdmobModule.h"

#include "ads/tracking/TrackingDefault.h"
#include "services/Services.h"

namespace gloomers::KEVO {

admob::Anchor ConvertBannerPosition(BannerPosition position) {
    switch (position) {
    case BannerPosition::TopLeft:
        return admob::Anchor::TopLeft;
    case BannerPosition::TopRight:
        return admob::Anchor::TopRight;
    case BannerPosition::Centered:
        return admob::Anchor::Center;
    case BannerPosition::BottomLeft:
        return admob::Anchor::BottomLeft;
    case BannerPosition::BottomCenter:
        return admob::Anchor::Bottom;
    case BannerPosition::BottomRight:
        return admob::Anchor::BottomRight;
    // A position added to the enum later also ends up here unless it gets a case of its own.
    default:
        return admob::Anchor::Top;
    }
}

admob::Sdk& AdmobModule::Sdk() {
    return services::Get<admob::Sdk>();
}

void AdmobModule::LogStartLoad(int ID) const {
    AdLog::Info("==> Start load {} ID:{} <==", adFomart(), UnitId(ID));
}

void AdmobModule::ReportLoadFailed(int ID, const admob::Error& error) {
    AdLog::Error("==>Load ad {}  failed, code: {} <==", adFomart(), error.code);
    RaiseFor(ID, AdUnitEvent::OnLoadFailed, error.message);
}

void AdmobModule::ReportClick(int ID, AdValue detail) {
    AdLog::Info("==>Click ad {} success! <==", adFomart());
    // The detail is moved into the event and must not be read after this line.
    RaiseFor(ID, AdUnitEvent::OnClick, std::move(detail));
    InvokeCallback(ID, AdUnitState::Click);
}

void AdmobModule::OnAdPaid(int ID, const admob::PaidValue& value) {
    AdLog::Info("==> ad {} paid! <==", adFomart());
    RaiseFor(ID, AdUnitEvent::OnPaid, value);
    TrackingDefault::CheckAdMobRev(value);
}

} // namespace gloomers::KEVO
