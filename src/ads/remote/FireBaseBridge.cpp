// Remote values. Analytics are in FireBaseBridgeEvents.cpp, the debug popup in FireBaseBridgeDebugger.cpp.
#include "ads/remote/FireBaseBridge.h"

#include "ads/bridge/KEVO_Data.h"
#include "ads/bridge/YontaMainThread.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "services/Services.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace gloomers::KEVO {

using services::FetchFailureReason;
using services::FetchOutcome;
using services::FetchStatus;
using services::RemoteConfig;

std::string FireBaseBridge::DateText(std::chrono::system_clock::time_point time) {
    return fmt::format("{:%F %T}", fmt::localtime(std::chrono::system_clock::to_time_t(time)));
}

void FireBaseBridge::OnInstanceCreated() {
    AdLog::Info("==========><color=#00FF00>Firebase start Init!</color><==========");
    // Gives LogLevelEnd a starting point even when no level start has been logged.
    timePlay = Time::Calendar();
    // Runs before anything is requested, so that GetValueRemote can already answer with the last
    // launch's values while the fetch is under way.
    InitRemoteDataDefault();
    const auto checked = [this](const std::optional<std::string>& problem) {
        if (problem)
            AdLog::Error("==> Could not resolve all Firebase dependencies: {} <==", *problem);
        else
            FetchDataAsync();
    };
    services::Get<RemoteConfig>().CheckDependencies(YontaMainThread::Receive(*this, checked));
}

void FireBaseBridge::InitRemoteDataDefault() {
    if (!Preferences::HasKey(CONSTANT::REMOTE_DEFAULT))
        return;
    services::RemoteValues cached;
    // If parsing throws, `cached` stays empty and the loop below does nothing, so the
    // configuration's defaults remain in force.
    try {
        cached = services::ParseRemoteValues(Preferences::GetString(CONSTANT::REMOTE_DEFAULT));
    } catch (const std::runtime_error& error) {
        AdLog::Error("==> The cached {} is skipped: {} <==", CONSTANT::REMOTE_DEFAULT, error.what());
    }
    for (const auto& [key, value] : cached) {
        AdLog::Info("==>Init Default Remote Config {} : {} ", key, value);
        KEVO_Data::Current().FirebaseRemoteDatas.Set(key, value);
    }
}

void FireBaseBridge::FetchDataAsync() {
    Log::Info("Fetching data...");
    services::Get<RemoteConfig>().Fetch(
        std::chrono::seconds::zero(),
        YontaMainThread::Receive(*this, std::bind_front(&FireBaseBridge::FetchComplete, this)));
}

void FireBaseBridge::FetchComplete(FetchOutcome outcome) {
    if (outcome == FetchOutcome::Cancelled)
        AdLog::Info("==> Fetch canceled. <==");
    else if (outcome == FetchOutcome::Failed)
        AdLog::Info("==> Fetch encountered an error <==");
    else
        AdLog::Info("==> Fetch completed successfully! <==");

    RemoteConfig& remote = services::Get<RemoteConfig>();
    // Kept as a member because ActivationComplete and the debug popup read it later.
    // ActivationComplete dereferences it unchecked, which holds because activation is requested
    // only below this line.
    const services::FetchInfo& info = configInfoFetch.emplace(remote.Info());
    // The outcome above is only logged; the status decides what happens next. Without a success
    // nothing is activated and isFetchDone is left alone, so waits for the first fetch run on to
    // their limit.
    if (info.status == FetchStatus::Success)
        remote.Activate(YontaMainThread::Receive(*this, [this] { ActivationComplete(); }));
    else if (info.status == FetchStatus::Pending)
        AdLog::Info("==> Latest Fetch call still pending. <==");
    else if (info.failureReason == FetchFailureReason::Throttled)
        AdLog::Info("==> Fetch throttled until {} <==", DateText(info.throttledEndTime));
    else if (info.failureReason == FetchFailureReason::Error)
        AdLog::Info("==> Fetch failed for unknown reason <==");
}

void FireBaseBridge::ActivationComplete() {
    const services::RemoteValues& values = services::Get<RemoteConfig>().ActiveValues();
    AdLog::Info("==> Remote data loaded and ready, total {} keys (last fetch time {} -  ThrottledEndTime {}).<==",
                values.size(), DateText(configInfoFetch->fetchTime), DateText(configInfoFetch->throttledEndTime));
    // Only the keys of this activation count as fetched, so those of an earlier one are dropped
    // first.
    activeKeys.clear();
    for (const auto& [key, value] : values) {
        AdLog::Info("==>Fetch {} : {} ", key, value);
        // Overwrites key by key. A key that the fetched set lacks keeps its cached or default
        // value.
        KEVO_Data::Current().FirebaseRemoteDatas.Set(key, value);
        activeKeys.push_back(key);
    }
    // Written from the fetched set alone, so a key that is gone from it is also gone from the
    // cache that the next launch reads.
    Preferences::SetString(CONSTANT::REMOTE_DEFAULT, services::FormatRemoteValues(values));
    // Set last, because the waiting routines go on to read the values and activeKeys. It is never
    // reset, so a later FetchDataAsync makes nobody wait again.
    isFetchDone = true;
}

ZovConfigValue FireBaseBridge::GetValueRemote(const std::string& key) {
    // The store holds the defaults, overlaid by the last launch's values and then by the fetched
    // ones, so the answer may change once activation is complete.
    if (const std::string* value = KEVO_Data::Current().FirebaseRemoteDatas.Find(key))
        return {*value, key};
    AdLog::Error("==> Some how error make data remote key {} not exist!", key);
    return {"0", ""};
}

// `timedOut` is written only at the end, so it must outlive the wait; the callers keep it as a
// local of the routine that awaits this one. If the fetch is already done, the loop is skipped, no
// second passes and `timedOut` is false. Otherwise `eachSecond` receives 1000, 2000 and so on.
Routine FireBaseBridge::WaitForFetch(int limitSeconds, bool& timedOut, std::function<void(int)> eachSecond) {
    constexpr int MillisPerSecond = 1000;
    int waited = 0;
    while (!isFetchDone && waited < limitSeconds) {
        ++waited;
        if (eachSecond)
            eachSecond(waited * MillisPerSecond);
        co_await RealSeconds{1};
    }
    timedOut = waited == limitSeconds;
}

// The key is taken by value, since a reference could dangle while the routine is suspended.
Routine FireBaseBridge::GetValueRemote(std::string key, ValueCallback waitOnDone) {
    constexpr int LimitSeconds = 180;
    bool timedOut = false;
    co_await WaitForFetch(LimitSeconds, timedOut);
    if (timedOut)
        AdLog::Error("==>Fetch data {} fail, becuz time out, using default! Check your network please!<==", key);
    // Read after a timeout too, so the callback then gets the cached or default value.
    const ZovConfigValue value = GetValueRemote(key);
    // The job copies the callback and the value, because it may run after this routine has ended.
    if (waitOnDone)
        YontaMainThread::wkr().AddJob([waitOnDone, value] { waitOnDone(value); });
}

void FireBaseBridge::GetValueRemoteAsync(std::string key, ValueCallback waitOnDone) {
    StartRoutine(GetValueRemote(std::move(key), std::move(waitOnDone)));
}

RemoteLookup FireBaseBridge::GetConfigValueRemote(std::string key) {
    // Shared by the routine and the lookup, so either may go first without leaving the other a
    // dangling pointer.
    auto result = std::make_shared<ZovConfigValue>();
    return {LookUpConfigValue(std::move(key), result), result};
}

// Tests activeKeys and not the merged store. A key known only from the defaults or the last launch
// therefore leaves the result untouched, where GetValueRemote would return its value.
Routine FireBaseBridge::LookUpConfigValue(std::string key, std::shared_ptr<ZovConfigValue> result) {
    bool timedOut = false;
    co_await WaitForFetch(LongWaitSeconds, timedOut);
    if (timedOut)
        AdLog::Error("==>Fetch data {} fail, becuz time out! Check your network please!<==", key);
    else if (std::ranges::count(activeKeys, key) == 0)
        AdLog::Error("==>Remote dont have key {} !<==", key);
    else
        *result = GetValueRemote(key);
}

// Looks ten times a second. If no activation ever completes, the callback is never queued.
Routine FireBaseBridge::OnInitDoneAsync(std::function<void()> callback) {
    constexpr float PollSeconds = 0.1f;
    while (!isFetchDone)
        co_await RealSeconds{PollSeconds};
    YontaMainThread::wkr().AddJob(callback);
}

void FireBaseBridge::OnInitDone(std::function<void()> callback) {
    StartRoutine(OnInitDoneAsync(std::move(callback)));
}

} // namespace gloomers::KEVO
