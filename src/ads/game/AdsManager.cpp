/*
 * Holds the parts of the ad facade that do not depend on how an ad is shown. OnStart reads and
 * advances the launch counter in the preferences, and Init gives the pause time its starting
 * value. Paid impressions are reported to analytics and attribution side by side, while
 * callBackForAdmob hooks this object into the bridge's event table, so that ad events reach the
 * AdManagerDemo functions.
 */
#include "ads/game/AdsManager.h"

#include "ads/bridge/AdManagerDemo.h"
#include "ads/game/HandleAppsflyer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "services/Analytics.h"
#include "services/Services.h"

#include <limits>

namespace gloomers {

using namespace KEVO;

void AdsManager::OnStart() {
    constexpr const char* CountKey = "OpenGameCount";
    // The member keeps the count from before this launch while the stored number moves on: with 4
    // stored, it holds 4 and 5 is saved.
    openGameCount = Preferences::GetInt(CountKey);
    // At the largest int the stored count stays where it is, because adding one would overflow.
    if (openGameCount < std::numeric_limits<int>::max())
        Preferences::SetInt(CountKey, openGameCount + 1);
}

void AdsManager::Init() {
    // Until the first real pause, the last one counts as a day ago, so a wait measured from it
    // starts at 86400 seconds.
    timeOutGame = Time::Calendar() - std::chrono::days{1};
}

bool AdsManager::IsPortrait() {
    return !Screen::IsLandscape();
}

bool AdsManager::IsConnectionNetwork() {
    return Device::Current().networkReachable;
}

void AdsManager::OnAdRevenuePaidEvent(const RevalueInfor& impression) {
    services::Get<services::Analytics>().LogEvent("ad_impression", {{"ad_platform", impression.SDK},
                                                                    {"ad_source", impression.Network},
                                                                    {"ad_unit_name", impression.ID},
                                                                    {"ad_format", impression.Placement},
                                                                    {"value", impression.Revenue},
                                                                    {"currency", impression.Currency}});
    HandleAppsflyer::Instance()->LogAdRevenue(impression.Network, impression.Revenue, impression.Currency,
                                              {{"ad_format", impression.Placement}, {"ad_unit_name", impression.ID}});
}

void AdsManager::callBackForAdmob() {
    constexpr std::array Handlers{std::pair{AdUnitEvent::OnLoaded, &AdManagerDemo::OnAdLoaded},
                                  std::pair{AdUnitEvent::OnLoadFailed, &AdManagerDemo::OnAdLoadedFaild},
                                  std::pair{AdUnitEvent::OnShowed, &AdManagerDemo::OnAdShowed},
                                  std::pair{AdUnitEvent::OnClick, &AdManagerDemo::OnAdClicked}};
    AdEventTable& table = AdBridge::Instant().Callbacks;
    for (const AD_TYPE format : AdTypes) {
        for (const auto& [event, send] : Handlers) {
            // `format` and `send` are copied into the handler, since it runs after both loops have
            // ended. The network argument is dropped, so events are told apart by format alone.
            table.At(format, event).Add(this, [format, send = send](AD_NETWORK, const AdEventData& datas) {
                send(format, datas);
            });
        }
    }
}

} // namespace gloomers
