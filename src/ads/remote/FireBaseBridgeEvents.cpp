/*
 * Sends analytics events, holding each one until the first remote fetch is done or the wait runs
 * out. The level calls record or read the current level, build typed parameters and hand them to
 * LogEventWithParameterAsync, which starts a routine. Text tables take a parallel path that passes
 * keys and values through Checker. LogLevelStart should come before LogLevelEnd, since the end
 * event takes its duration, time stamp and error text from what the start stored.
 */
#include "ads/remote/FireBaseBridge.h"

#include "ads/bridge/YontaMainThread.h"
#include "engine/scene/Time.h"
#include "services/Services.h"

#include <algorithm>
#include <array>

namespace gloomers::KEVO {
namespace {

// Indexed by LevelState, so the order must follow that enum.
constexpr std::array LevelStateNames{"win", "lose", "skip"};

// Plain range checks do not depend on the locale, and they reject every byte of a multi-byte UTF-8
// character.
bool IsAllowedInParameter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '+' ||
           c == '-';
}

std::string PlayMode(int levelID, int worldID) {
    return fmt::format("{}_{}", worldID, levelID);
}

} // namespace

std::string FireBaseBridge::Checker(std::string text) {
    // Must come before the erasing, which would otherwise drop the spaces. "level 1: done!"
    // becomes "level_1:_done!" and then "level_1_done".
    std::ranges::replace(text, ' ', '_');
    std::erase_if(text, std::not_fn(IsAllowedInParameter));
    return text;
}

void FireBaseBridge::LogEventWithOneParam(const std::string& eventName) {
    AdLog::Info("==> LogEvent {} <==", eventName);
    // Naming EventTable selects the overload for text parameters.
    StartRoutine(LogEventWithParameter(eventName, EventTable{{"value", "1"}}));
}

void FireBaseBridge::LogEventWithParameterAsync(const std::string& eventName, EventTable hash) {
    AdLog::Info(" ==> call LogEventWithParameter {}", eventName);
    StartRoutine(LogEventWithParameter(eventName, std::move(hash)));
}

void FireBaseBridge::LogEventWithParameterAsync(const std::string& eventName, EventParameters parameters) {
    StartRoutine(LogEventWithParameter(eventName, std::move(parameters)));
}

// Name and table are taken by value, as they must last through a wait of up to six minutes.
Routine FireBaseBridge::LogEventWithParameter(std::string eventName, EventTable hash) {
    AdLog::Info(" ==> call LogEventWithParameter async {}", eventName);
    bool timedOut = false;
    co_await WaitForFetch(LongWaitSeconds, timedOut);
    if (timedOut)
        AdLog::Error("==> Logevent {} fail, becuz time out! Check your network please!<==", eventName);
    // An empty table is only logged, and the event is not sent.
    if (hash.empty()) {
        AdLog::Error(" ==> call LogEventWithParameter but hash null or count = 0 {}", eventName);
        co_return;
    }

    EventParameters parameters;
    for (const auto& [key, text] : hash) {
        // Different keys can end up with the same name: "a b" and "a_b" both give "a_b", and both
        // are added.
        const std::string name = Checker(key);
        const std::string value = Checker(text);
        AdLog::Info("==> LogEvent {}- Key = {} -  Value ={} <==", eventName, name, value);
        parameters.push_back({name, value});
    }
    services::Get<services::Analytics>().LogEvent(eventName, parameters);
}

Routine FireBaseBridge::LogEventWithParameter(std::string eventName, EventParameters parameters) {
    bool timedOut = false;
    co_await WaitForFetch(LongWaitSeconds, timedOut);
    if (timedOut)
        AdLog::Error("==>Logevent {} fail, becuz time out! Check your network please!<==", eventName);
    // The job holds its own copies, since it may run after this routine has ended.
    YontaMainThread::wkr().AddJob(
        [eventName, parameters] { services::Get<services::Analytics>().LogEvent(eventName, parameters); });
}

void FireBaseBridge::LogLevelStart(int levelID, int worldID) {
    timePlay = Time::Calendar();
    // Fractions of a second are cut off. The stamp is kept for the end event, so both events of a
    // level carry the same one.
    timeStamp = std::chrono::duration_cast<std::chrono::seconds>(timePlay.time_since_epoch()).count();
    currentLevel = levelID;
    currentWorldID = worldID;
    LogEventWithParameterAsync("level_start", EventParameters{{"level", levelID},
                                                              {"world_id", worldID},
                                                              {"time_stamp", timeStamp},
                                                              {"play_mode", PlayMode(levelID, worldID)}});
}

void FireBaseBridge::LogLevelEnd(int levelID, LevelState isWin, int worldID) {
    // Measured now and not when the event is sent, so the wait for the fetch does not lengthen the
    // time played.
    const float secondsPlayed = std::chrono::duration<float>(Time::Calendar() - timePlay).count();
    // Ending level 7 while level 5 is current gives "7_not_start!".
    const std::string error = levelID == currentLevel ? "none" : fmt::format("{}_not_start!", levelID);
    LogEventWithParameterAsync("level_end",
                               EventParameters{{"level", levelID},
                                               {"status", LevelStateNames.at(static_cast<std::size_t>(isWin))},
                                               {"world_id", worldID},
                                               {"time_play", secondsPlayed},
                                               {"time_stamp", timeStamp},
                                               {"success", isWin == LevelState::win ? "true" : "false"},
                                               {"play_mode", PlayMode(levelID, worldID)},
                                               {"error", error}});
    // After this reset, a second end for the same non-zero level is reported as not started. The
    // time stamp and the starting time stay.
    currentLevel = 0;
    currentWorldID = 0;
}

} // namespace gloomers::KEVO
