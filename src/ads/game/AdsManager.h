#pragma once

#include "match/base/Singleton.h"

#include <chrono>
#include <functional>
#include <string>

namespace gloomers {

/// One paid impression.
struct RevalueInfor {
    std::string SDK;
    std::string Network;
    std::string ID; ///< The unit's id.
    std::string Placement;
    double Revenue = 0;
    std::string Currency;
};

/// The one door through which the game asks for ads. The boot scene places its implementation, MAX_Manager.
class AdsManager : public yonta_base::Singleton<AdsManager> {
public:
    using Action = std::function<void()>;

    /// Once in a launch: fetches remote values, schedules the launch ad and sets the capping times.
    virtual void Init();
    /// Capping always applies, whatever the argument says.
    virtual void ShowInterstitial(bool ignoreCapping = false) = 0;
    /// `callback` runs at most once, and only when the ad was watched; it may come many frames later, so it should hold
    /// Refs. `placement` names the offer in analytics. `onNoADS` is never called.
    virtual void ShowRewarded(Action callback, const std::string& placement, Action onNoADS = {}) = 0;
    /// Waits for banner 0 to load, then shows it.
    virtual void ShowBanner() = 0;
    /// Shows app-open unit 0 if the remote values allow one so soon after the last pause. The arguments are not used.
    virtual void ShowAOA(Action callback = {}, bool ignoreCapping = false) = 0;

    /// How many launches came before this one.
    int OpenGameCount() const { return openGameCount; }
    static bool IsPortrait();
    static bool IsConnectionNetwork();
    /// Reports an impression to analytics, without waiting for remote values, and to attribution.
    static void OnAdRevenuePaidEvent(const RevalueInfor& impression);
    /// Has every format's loads, failures, shows and clicks also sent as "ad_<format>_<word>" events.
    void callBackForAdmob();

    void OnStart() override;

    /// Rewarded requests pay at once, without an ad.
    bool isTestReward = false;
    /// The ad of ShowAOA is open.
    bool aoaShowing = false;

protected:
    std::chrono::system_clock::time_point timeOutGame; ///< The last pause.

private:
    int openGameCount = 0;
};

} // namespace gloomers
