#pragma once

#include "ads/bridge/AdUnitModule.h"
#include "engine/core/Log.h"
#include "services/Max.h"

namespace gloomers::KEVO {

namespace max = services::max;

/// A module's log lines: {0} is the library's prefix, {1} the format, {2} the unit's id and {3} the error.
struct MaxLogLines {
    const char* init = nullptr;
    const char* loaded = nullptr;
    const char* loadFailed = nullptr;
    const char* clicked = nullptr;
    const char* paid = nullptr;
    // Full-screen formats.
    const char* displayed = nullptr;
    const char* displayFailed = nullptr;
    const char* hidden = nullptr;
    // Rectangles.
    const char* expanded = nullptr;
    const char* collapsed = nullptr;
};

/// The core of MAX's modules. It hears the format's notices, does what every format does with them (log, raise, keep
/// count), and then calls the step in which the formats differ.
class MaxModule : public AdUnitModule {
public:
    MaxModule(max::Format sdkFormat, const MaxLogLines& lines) : sdkFormat(sdkFormat), lines(lines) {}

protected:
    static max::Sdk& Sdk();

    void InitUnits(const std::vector<std::string>& unitIDs) final;
    virtual void InitUnit(int ID) { Load(ID); }
    /// Logs, and asks the network for an ad.
    void RequestAd(int ID);
    void Say(Log::Level level, const char* line, int ID, const std::string& error = {}) const;

    virtual void LogLoadFailed(int ID, const max::ErrorInfo& error) const;
    virtual void AfterLoaded(int /*ID*/) {}
    virtual void AfterLoadFailed(int ID, const max::ErrorInfo&) { QueueLoadAfter(ID, CountFailure(ID)); }
    virtual void AfterClicked(int /*ID*/, const max::AdInfo&) {}
    virtual void AfterDisplayed(int ID) { InvokeCallback(ID, AdUnitState::Open); }
    virtual void AfterDisplayFailed(int /*ID*/) {}
    virtual void AfterHidden(int /*ID*/, const max::AdInfo&) {}
    virtual void OnRewardReceived(int /*ID*/, const max::AdInfo&) {}

    const max::Format sdkFormat;
    const MaxLogLines lines;

private:
    /// A network handler that passes the unit's index, and ignores units that the configuration does not list.
    template <class Record>
    auto ForUnit(void (MaxModule::*handler)(int, const Record&));

    void OnLoaded(int ID, const max::AdInfo& info);
    void OnLoadFailed(int ID, const max::ErrorInfo& error);
    void OnDisplayed(int ID, const max::AdInfo& info);
    void OnDisplayFailed(int ID, const max::ErrorInfo& error);
    void OnClicked(int ID, const max::AdInfo& info);
    void OnHidden(int ID, const max::AdInfo& info);
    void OnRevenuePaid(int ID, const max::AdInfo& info);
    void OnExpanded(int ID, const max::AdInfo&) { Say(Log::Level::Info, lines.expanded, ID); }
    void OnCollapsed(int ID, const max::AdInfo&) { Say(Log::Level::Info, lines.collapsed, ID); }
};

} // namespace gloomers::KEVO
