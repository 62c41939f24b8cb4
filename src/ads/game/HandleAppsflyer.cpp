/*
 * Turns moments in the game into attribution events. The methods that send an event pack their
 * text arguments into key and value pairs and pass them to Send, which hands them to the
 * attribution service. Ad revenue takes a separate service call, with the amount as a number. Text
 * values go out as they were given, so the caller does the formatting.
 */
#include "ads/game/HandleAppsflyer.h"

#include "services/Services.h"

namespace gloomers {
namespace {

// The service is looked up on each call, so nothing here holds on to it between events.
void Send(const std::string& eventName, const services::AttributionValues& values) {
    services::Get<services::Attribution>().SendEvent(eventName, values);
}

} // namespace

void HandleAppsflyer::LogEventWithName(const std::string& eventName) {
    Log::Info("Appsflyer EVENT {}", eventName);
    // The empty list makes this an event without values, told apart by its name alone.
    Send(eventName, {});
}

void HandleAppsflyer::LogEventWithParam(const std::string& eventName, const AppsflyerParams& parameter) {
    Send(eventName, {{parameter.Key, parameter.Value}});
}

// `monetizationNetwork` changes from call to call, while the mediation network is AppLovinMax for
// every impression. `dic` carries the extra values, such as the ad format.
void HandleAppsflyer::LogAdRevenue(const std::string& monetizationNetwork, double eventRevenue,
                                   const std::string& revenueCurrency, const services::AttributionValues& dic) {
    services::Get<services::Attribution>().LogAdRevenue(
        {monetizationNetwork, services::MediationNetwork::AppLovinMax, eventRevenue, revenueCurrency, dic});
}

void HandleAppsflyer::LogEventTutorial(const std::string& af_success, const std::string& af_tutorial_id,
                                       const std::string& gameType) {
    Log::Info("Appsflyer EVENT LogEventTutorial: af_success{} / af_tutorial_id:{} / gameType:{}", af_success,
              af_tutorial_id, gameType);
    services::AttributionValues values{{"af_success", af_success}, {"af_tutorial_id", af_tutorial_id}};
    // The game type is optional: the event has two values when it is empty, and `game_type` as a
    // third when it is not.
    if (!gameType.empty())
        values.emplace_back("game_type", gameType);
    Send(AF_TUTORIAL_COMPLETION, values);
}

// This overload sends `af_level_achieved_mini`, so its levels are recorded apart from those of the
// overload without a game type.
void HandleAppsflyer::LogEventLevelAchieved(const std::string& af_game_type, const std::string& af_level,
                                            const std::string& af_score) {
    Log::Info("Appsflyer EVENT LogEventLevelAchieved: af_game_type{} / af_level:{} / af_score:{}", af_game_type,
              af_level, af_score);
    Send(AF_LEVEL_ACHIEVED_MINI, {{"af_level", af_level}, {"af_score", af_score}, {"af_game_type", af_game_type}});
}

void HandleAppsflyer::LogEventLevelAchieved(const std::string& af_level, const std::string& af_score) {
    Log::Info("Appsflyer EVENT LogEventLevelAchieved: af_level:{} / af_score:{}", af_level, af_score);
    Send(AF_LEVEL_ACHIEVED, {{"af_level", af_level}, {"af_score", af_score}});
}

void HandleAppsflyer::LogEventAchievementUnlock(const std::string& content_id, const std::string& af_level) {
    Log::Info("Appsflyer EVENT LogEventAchievementUnlock: content_id:{} / af_level:{}", content_id, af_level);
}

// The keys equal the parameter names. All four parameters are strings, so the compiler does not
// notice two that are swapped.
void HandleAppsflyer::LogEventPurchase(const std::string& af_revenue, const std::string& af_currency,
                                       const std::string& af_quantity, const std::string& af_content_id) {
    Send(AF_PURCHASE, {{"af_revenue", af_revenue},
                       {"af_currency", af_currency},
                       {"af_quantity", af_quantity},
                       {"af_content_id", af_content_id}});
}

} // namespace gloomers
