/*
 * Declares the offline MAX SDK and the state it keeps for each ad unit. Requests mark flags in a
 * Unit, and the server's later answers find the same Unit again by its key, so entries have to
 * outlive the calls that made them.
 */
#pragma once

#include "services/Max.h"
#include "services/local/LocalAdBox.h"

#include <map>
#include <utility>

namespace gloomers::services::max {

/// AppLovin MAX without a connection: it serves test ads, and reports a reward as the ad is closed.
class LocalMax final : public Sdk {
public:
    static constexpr const char* Name = "MAX";
    // Goes into the AdInfo of every notice that Notify sends, not just revenuePaid.
    static constexpr double DollarsPerImpression = 0.002;
    static constexpr float AutoRefreshSeconds = 30;

    void SetVerboseLogging(bool verbose) override;
    void SetHasUserConsent(bool consent) override;
    void SetDoNotSell(bool doNotSell) override;
    void Initialize(const std::string& sdkKey, std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return initialized; }
    void ShowMediationDebugger() override;

    void Listen(Format format, Listener listener) override;
    void Load(Format format, const std::string& unitId) override;
    bool IsReady(Format format, const std::string& unitId) const override;
    void Show(Format format, const std::string& unitId) override;

    void CreateView(Format format, const std::string& unitId, Position position) override;
    void CreateMRecAt(const std::string& unitId, float x, float y) override;
    void Hide(Format format, const std::string& unitId) override;
    void SetAutoRefresh(Format format, const std::string& unitId, bool refresh) override;
    void SetBannerBackground(const std::string& unitId, std::array<float, 4> rgba) override;
    void SetBannerWidth(const std::string& unitId, float width) override;
    float ScreenDensity() const override;

private:
    using Key = std::pair<Format, std::string>;

    struct Unit {
        // Set by a filled load and cleared by a full-screen show. Showing a banner or rectangle
        // leaves it set.
        bool ready = false;
        // Earned during the current showing but not yet reported; NotifyHidden reads and clears
        // it.
        bool rewarded = false;
        bool autoRefresh = false;
        // A timer is pending. It may outlast autoRefresh, which is why the two are separate flags.
        bool refreshScheduled = false;
        std::shared_ptr<LocalAdBox> box; ///< Banners and rectangles.
    };

    void Notify(const Key& key, Listener::Notice Listener::*notice);
    void FinishLoad(const Key& key, bool filled);
    void ShowFullScreen(const Key& key);
    void NotifyHidden(const Key& key);
    void PlaceBox(const Key& key, const AdFrame& frame);
    /// Throws for a unit whose view was never created.
    LocalAdBox& BoxOf(const Key& key);
    void ScheduleRefresh(const Key& key);

    bool initialized = false;
    // One listener per format: a later Listen replaces the earlier one for all units of that
    // format.
    std::map<Format, Listener> listeners;
    // Pending refresh timers hold references to these elements, so erasing one or changing to a
    // container that moves them would leave the timers dangling.
    std::map<Key, Unit> units;
};

} // namespace gloomers::services::max
