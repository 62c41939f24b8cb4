/*
 * Declares the event names and the methods through which the game reports to the attribution
 * service, on a singleton that has no data of its own. LogEventWithName and LogEventWithParam take
 * the event name from the caller, usually one of the constants, while the tutorial, level and
 * purchase methods fix it themselves.
 */
#pragma once

#include "match/base/Singleton.h"
#include "services/Attribution.h"

#include <string>

namespace gloomers {

// One key with its text value, for LogEventWithParam, which sends a single pair.
struct AppsflyerParams {
    std::string Key;
    std::string Value;
};

/// The game's short way to send attribution events and ad revenue.
class HandleAppsflyer : public yonta_base::Singleton<HandleAppsflyer> {
public:
    // The strings go out as they stand, so editing one starts a different event instead of
    // renaming the old one.
    static constexpr const char* AF_INTERS_CALL_SHOW = "af_inters_call_show";
    static constexpr const char* AF_INTERS_PASSED_CAPPING_TIME = "af_inters_passed_capping_time";
    static constexpr const char* AF_INTERS_AVAILABLE = "af_inters_available";
    static constexpr const char* AF_INTERS_DISPLAYED = "af_inters_displayed";
    static constexpr const char* AF_REWARDED_CALL_SHOW = "af_rewarded_call_show";
    static constexpr const char* AF_REWARDED_AVAILABLE = "af_rewarded_available";
    // The text contains `ad` where the constant's name does not, so a search for one form misses
    // the other.
    static constexpr const char* AF_REWARDED_DISPLAYED = "af_rewarded_ad_displayed";
    static constexpr const char* AF_REWARDED_AD_COMPLETED = "af_rewarded_ad_completed";
    static constexpr const char* AF_LEVEL_ACHIEVED = "af_level_achieved";
    static constexpr const char* AF_LEVEL_ACHIEVED_MINI = "af_level_achieved_mini";
    static constexpr const char* AF_TUTORIAL_COMPLETION = "af_tutorial_completion";
    static constexpr const char* AF_ACHIEVEMENT_UNLOCKED = "af_achievement_unlocked";
    static constexpr const char* AF_COMPLETE_REGISTRATION = "af_complete_registration";
    static constexpr const char* AF_PURCHASE = "af_purchase";

    void LogEventWithName(const std::string& eventName);
    void LogEventWithParam(const std::string& eventName, const AppsflyerParams& parameter);
    // The revenue is a number here, unlike in LogEventPurchase, which takes it as text.
    void LogAdRevenue(const std::string& monetizationNetwork, double eventRevenue, const std::string& revenueCurrency,
                      const services::AttributionValues& dic);
    // An empty `gameType` leaves that value out of the event.
    void LogEventTutorial(const std::string& af_success, const std::string& af_tutorial_id,
                          const std::string& gameType = {});
    // The number of arguments picks the event: ("x", "7", "120") sends level 7 and score 120 as
    // AF_LEVEL_ACHIEVED_MINI, and ("7", "120") sends the same two as AF_LEVEL_ACHIEVED.
    void LogEventLevelAchieved(const std::string& af_game_type, const std::string& af_level,
                               const std::string& af_score);
    void LogEventLevelAchieved(const std::string& af_level, const std::string& af_score);
    /// Only writes a log line.
    void LogEventAchievementUnlock(const std::string& content_id, const std::string& af_level);
    void LogEventPurchase(const std::string& af_revenue, const std::string& af_currency, const std::string& af_quantity,
                          const std::string& af_content_id);
};

} // namespace gloomers
