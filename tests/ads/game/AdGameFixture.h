/*
 * Builds a simulated world that already holds the ad configuration, the game's ad views and the ad
 * managers, and gives tests short ways to steer them. A test first edits the units, the remote
 * values or the ad server's script, which are shared state behind the static accessors. It then
 * starts the ads and moves on by simulated time and taps.
 */
#pragma once

#include "ads/Journal.h"
#include "ads/bridge/AdBridge.h"
#include "ads/bridge/KEVO_Data.h"
#include "ads/game/MAX_Manager.h"
#include "content/ads/AdsContent.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "services/local/LocalAdServer.h"
#include "services/local/LocalConsent.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

namespace gloomers {

/// The shipped configuration and the game's own ad views, for a player who has answered the consent form.
class AdGameFixture : public WorldFixture {
public:
    using AD_TYPE = KEVO::AD_TYPE;
    using AD_NETWORK = KEVO::AD_NETWORK;

    AdGameFixture() { Furnish(); }

    // Static and apart from the constructor, so that a test can repeat it after a relaunch.
    static void Furnish() {
        Preferences::SetInt(services::LocalConsent::AnswerKey, 1);
        RegisterAds();
        BuildWhole(AddAdManagers);
    }

    static KEVO::KEVO_Data& Config() { return KEVO::KEVO_Data::Current(); }
    static KEVO::AdBridge& Bridge() { return KEVO::AdBridge::Instant(); }
    static MAX_Manager& Facade() { return *AdsManager::Instance().As<MAX_Manager>(); }
    static services::AdScript& Script() { return services::LocalAdServer::Current().script; }
    static void SetRemote(const std::string& key, const char* value) { Config().FirebaseRemoteDatas.Set(key, value); }

    static void MoveUnits(AD_TYPE format, AD_NETWORK network) {
        for (KEVO::AdUnitData& unit : Config().adUnits[format])
            unit.network = network;
    }

    void StartAds() {
        // Asking for the bridge is enough to start it; the second that follows lets it set itself
        // up.
        Bridge();
        RunFor(1);
    }

    void WaitUntilLoaded(AD_TYPE format) {
        // A failed assertion leaves only this helper, so the calling test runs on.
        ASSERT_TRUE(RunUntil([format] { return Bridge().IsAdLoaded(format); }, 60));
    }

    /// Repeats a request until it shows `path`: the test network fails one show in ten.
    void Insist(std::string_view path, const std::function<void()>& request) {
        // The check comes before the request, so nothing is requested when the path is already
        // shown.
        for (int attempt = 0; attempt < 8 && !ui.IsShown(path); ++attempt) {
            request();
            RunFor(0.7);
        }
        ASSERT_TRUE(ui.IsShown(path)) << path;
    }

    void TapAndSettle(std::string_view path) {
        ui.Tap(path);
        RunFor(0.5);
    }

    UiDriver ui;
};

} // namespace gloomers
