#pragma once

#include "ads/bridge/Singleton.h"
#include "ads/remote/ZovConfigValue.h"
#include "services/Analytics.h"
#include "services/RemoteConfig.h"

#include <atomic>
#include <memory>

namespace gloomers {
class Text;
}

namespace gloomers::KEVO {

enum class LevelState { win, lose, skip };

/// Text parameters, whose keys and values are sanitised before they are sent.
using EventTable = std::vector<std::pair<std::string, std::string>>;
/// Typed parameters, sent as they are.
using EventParameters = std::vector<services::AnalyticsParameter>;

/// A remote value that is waited for. The value travels with the lookup and not through a caller's variable, so a
/// caller that is gone before the wait ends is never written to.
class RemoteLookup {
public:
    RemoteLookup(Routine wait, std::shared_ptr<const ZovConfigValue> value)
        : wait(std::move(wait)), value(std::move(value)) {}

    /// Start it, or await it in another routine; the value is in once it has ended.
    Routine wait;
    /// Without data until then, and afterwards too unless the fetched set has the key.
    const ZovConfigValue& Value() const { return *value; }

private:
    std::shared_ptr<const ZovConfigValue> value;
};

/// The bridge to remote values and analytics. Creating it overlays the configuration's defaults with the values of the
/// last launch, and starts a fetch. No call blocks, and every wait runs on real time. Main thread only.
class FireBaseBridge : public LastingSingleton<FireBaseBridge> {
public:
    using ValueCallback = std::function<void(const ZovConfigValue&)>;

    /// The value in force, at once; it does not create the bridge. An unknown key is logged and reads as "0".
    static ZovConfigValue GetValueRemote(const std::string& key);
    /// Waits for the first fetch, 180 s at most, then queues the callback with the value in force.
    Routine GetValueRemote(std::string key, ValueCallback waitOnDone);
    void GetValueRemoteAsync(std::string key, ValueCallback waitOnDone);
    /// Waits for the first fetch, 360 s at most. The value is left without data unless the fetched set has the key.
    RemoteLookup GetConfigValueRemote(std::string key);
    /// Waits for the first fetch without a limit, then queues the callback.
    Routine OnInitDoneAsync(std::function<void()> callback);
    void OnInitDone(std::function<void()> callback);

    void FetchDataAsync();
    bool isFetchDOne() const { return isFetchDone; }
    /// The keys of the activated set.
    const std::vector<std::string>& keyConfigs() const { return activeKeys; }

    // Every event waits for the first fetch, and after 360 s is sent all the same.
    void LogEventWithOneParam(const std::string& eventName);
    void LogEventWithParameterAsync(const std::string& eventName, EventTable hash);
    void LogEventWithParameterAsync(const std::string& eventName, EventParameters parameters);
    Routine LogEventWithParameter(std::string eventName, EventTable hash);
    Routine LogEventWithParameter(std::string eventName, EventParameters parameters);
    void LogLevelStart(int levelID, int worldID);
    void LogLevelEnd(int levelID, LevelState isWin, int worldID);
    /// Turns spaces into "_", then keeps only ASCII letters, digits, "_", "+" and "-".
    static std::string Checker(std::string text);
    // 0 outside a level.
    int CurrentLevel() const { return currentLevel; }
    int CurrentWorldID() const { return currentWorldID; }

    /// Opens the popup that lists every value.
    void ShowDataDebuggerAsync();
    /// Makes the popup and its canvas where they are missing. False without the template "FirebasePopUp".
    bool FindCanvas();

private:
    static constexpr int LongWaitSeconds = 360;

    static std::string DateText(std::chrono::system_clock::time_point time);

    void OnInstanceCreated() override;
    void InitRemoteDataDefault();
    void FetchComplete(services::FetchOutcome outcome);
    void ActivationComplete();
    /// Looks once a second, and calls `eachSecond` with the milliseconds that it will have waited.
    Routine WaitForFetch(int limitSeconds, bool& timedOut, std::function<void(int)> eachSecond = {});
    Routine LookUpConfigValue(std::string key, std::shared_ptr<ZovConfigValue> result);
    Routine ShowDataDebugger();

    std::atomic<bool> isFetchDone = false;
    std::vector<std::string> activeKeys;
    std::optional<services::FetchInfo> configInfoFetch;

    std::chrono::system_clock::time_point timePlay; ///< Of the last level start, or else of the creation.
    std::int64_t timeStamp = 0;                     ///< Unix seconds of the last level start.
    int currentLevel = 0;
    int currentWorldID = 0;

    Ref<SceneObject> topCanvas;
    Ref<SceneObject> infoPopUp;
    Ref<Text> infoText;
};

} // namespace gloomers::KEVO
