/*
 * Tests the remote configuration and the analytics events that pass through its bridge. A file
 * named remote.json plays the server: the bridge reads it some time after it is first asked for,
 * lays its values over the defaults and stores the text in the preferences for the next launch.
 * Lookups and events made before that wait for the fetch or for a time limit. The order of writing
 * the file, asking for the bridge and stepping therefore matters in each test.
 */
#include "ads/remote/FireBaseBridge.h"

#include "ads/Journal.h"
#include "ads/remote/FirebaseRemoteData.h"
#include "engine/storage/Preferences.h"
#include "support/WorldFixture.h"

#include <climits>
#include <memory>

namespace gloomers::KEVO {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

struct AdsRemote : WorldFixture {
    // The file is written before the bridge is first asked for, so that the fetch finds it.
    FireBaseBridge& Fetch(std::string_view remoteFile) {
        WriteFile("remote.json", remoteFile);
        FireBaseBridge& bridge = FireBaseBridge::Instant();
        Step(5);
        return bridge;
    }
};

TEST_F(AdsRemote, FetchedValuesOverlayTheDefaultsAndAreCachedForTheNextLaunch) {
    const std::string fetched = R"({"inter_ad_capping_time":"45.7","odd":"a \"b\"\\\né"})";
    EXPECT_TRUE(Fetch(fetched).isFetchDOne());
    // The fraction is cut off, not rounded: 45.7 gives 45.
    EXPECT_EQ(FirebaseRemoteData::INTER_ADS_TIME(), 45);
    EXPECT_EQ(FirebaseKeys::map_id_ads().StringValue(), "2-4-6-9");
    // The cache holds the fetched text unchanged, escapes included.
    EXPECT_EQ(Preferences::GetString("REMOTE_DEFAULT"), fetched);

    Relaunch();
    // No bridge exists yet in this launch, so the default of 60 still applies; asking for the
    // bridge brings in the cached 45 before any frame runs.
    EXPECT_EQ(FirebaseRemoteData::INTER_ADS_TIME(), 60);
    FireBaseBridge::Instant();
    EXPECT_EQ(FirebaseRemoteData::INTER_ADS_TIME(), 45);
    EXPECT_EQ(FireBaseBridge::GetValueRemote("odd").StringValue(), "a \"b\"\\\né");

    // A file that is gone counts as an empty set, not as damage, so it does replace the cache.
    std::filesystem::remove(dataFolder / "remote.json");
    Step(5);
    EXPECT_EQ(Preferences::GetString("REMOTE_DEFAULT"), "{}");
}

TEST_F(AdsRemote, ADamagedFileIsSkippedAndLosesNoCachedValue) {
    const std::string cached = R"({"gloomer_dmg_remote":"40"})";
    // The cases are a text cut short, an array in place of an object, a number in place of a text,
    // and nesting deep enough to exhaust the stack of a parser that recurses without a limit.
    for (const std::string& damaged :
         {std::string("{\"a\":"), std::string("[]"), std::string(R"({"a":1})"), std::string(100000, '[')}) {
        Relaunch();
        // The cache is put back after each relaunch and before the bridge exists, because the
        // bridge reads it when it is created.
        Preferences::SetString("REMOTE_DEFAULT", cached);
        EXPECT_FALSE(Fetch(damaged).isFetchDOne());
        EXPECT_EQ(log.TakeErrors("remote.json is skipped"), 1);
        EXPECT_EQ(FirebaseRemoteData::GLOOMERDMGREMOTE(), 40);
        EXPECT_EQ(Preferences::GetString("REMOTE_DEFAULT"), cached);
    }
}

TEST_F(AdsRemote, ADamagedCacheIsSkipped) {
    Preferences::SetString("REMOTE_DEFAULT", "{oops");
    // An unreadable cache costs only its own values; the fetch still completes.
    EXPECT_TRUE(Fetch("{}").isFetchDOne());
    EXPECT_EQ(log.TakeErrors("REMOTE_DEFAULT is skipped"), 1);
}

TEST_F(AdsRemote, TypedReadersSurviveValuesOfTheWrongForm) {
    // The first two values cannot be read and fall back, which logs two errors. The third is a
    // proper number that is merely too large, so it is held at the largest int without an error.
    Fetch(R"({"inter_ad_capping_time":"soon","new_bot_atk_on_off":"maybe","gloomer_dmg_remote":"1e30"})");
    EXPECT_EQ(FirebaseRemoteData::INTER_ADS_TIME(), 60);
    EXPECT_TRUE(FirebaseRemoteData::NEWATKABOTONOFF());
    EXPECT_EQ(log.TakeErrors("falls back to its default"), 2);
    EXPECT_EQ(FirebaseRemoteData::GLOOMERDMGREMOTE(), INT_MAX);

    // A key that is not known reads as false and is logged, rather than throwing.
    EXPECT_FALSE(FirebaseRemoteData::Flag(FireBaseBridge::GetValueRemote("unknown")));
    EXPECT_EQ(log.TakeErrors("remote key unknown not exist!"), 1);
}

TEST_F(AdsRemote, WaitingLookupsSeeTheFetchedSet) {
    WriteFile("remote.json", R"({"map_id_ads":"3"})");
    FireBaseBridge& bridge = FireBaseBridge::Instant();
    std::vector<std::string> heard;
    bridge.GetValueRemoteAsync("map_id_ads",
                               [&](const ZovConfigValue& value) { heard.push_back(value.StringValue()); });
    bridge.OnInitDone([&] { heard.emplace_back("done"); });
    RemoteLookup fetched = bridge.GetConfigValueRemote("map_id_ads");
    RemoteLookup onlyADefault = bridge.GetConfigValueRemote("mrec_spin");
    // A lookup fills in its value only while its wait runs as a routine, so each one has to be
    // started.
    world->StartRoutine(std::move(fetched.wait));
    world->StartRoutine(std::move(onlyADefault.wait));
    {
        // Its caller is gone long before the fetch: nothing is written to where it was.
        auto forgotten = std::make_unique<RemoteLookup>(bridge.GetConfigValueRemote("map_id_ads"));
        world->StartRoutine(std::move(forgotten->wait));
    }
    // An empty name marks a lookup that has no answer yet.
    EXPECT_EQ(fetched.Value().Name(), "");
    RunFor(1.1);
    // The callback for the end of the fetch is heard first, although it was registered second.
    EXPECT_THAT(heard, ElementsAre("done", "3"));
    EXPECT_EQ(fetched.Value().StringValue(), "3");
    // This key has a default but is not in the fetched file, so the lookup stays empty and logs an
    // error.
    EXPECT_EQ(onlyADefault.Value().Name(), "");
    EXPECT_EQ(log.TakeErrors("Remote dont have key mrec_spin"), 1);
}

TEST_F(AdsRemote, WithoutAFetchLookupsAndEventsWaitOutTheirLimits) {
    // The text is not valid JSON, so the fetch never counts as done and the calls below can end
    // only by their time limits.
    FireBaseBridge& bridge = Fetch("broken");
    log.TakeErrors("remote.json");
    std::string heard;
    bridge.GetValueRemoteAsync("map_id_ads", [&](const ZovConfigValue& value) { heard = value.StringValue(); });
    bridge.LogEventWithOneParam("table");
    bridge.LogEventWithParameterAsync("list", EventParameters{});
    // Longer frames keep the test short: 361 seconds take 1444 of them.
    frameTime = 0.25;
    RunFor(179);
    EXPECT_EQ(heard, "");
    // At 359 seconds the lookup has given up and answered with the default, while the events are
    // still held back. They go out by 361 seconds.
    RunFor(180);
    EXPECT_EQ(heard, "2-4-6-9");
    EXPECT_THAT(AnalyticsOf(*this), IsEmpty());
    RunFor(2);
    EXPECT_THAT(AnalyticsOf(*this), ElementsAre(R"(table {"value":"1"})", "list {}"));
    // One timeout is logged for the lookup and one for each of the two events.
    EXPECT_EQ(log.TakeErrors("becuz time out"), 3);
}

TEST_F(AdsRemote, TablesAreSanitisedAndAnEmptyOneIsNotSent) {
    FireBaseBridge& bridge = Fetch("{}");
    bridge.LogEventWithParameterAsync("my event!", EventTable{{"mode id", "AD not ready!"}, {"é", "0.5a+b-c"}});
    bridge.LogEventWithParameterAsync("empty", EventTable{});
    // Spaces in names and values become underscores, while dots and exclamation marks are dropped,
    // so 0.5a+b-c becomes 05a+b-c. A name made only of an accented letter ends up empty. The
    // event's own name is left as it is.
    EXPECT_THAT(AnalyticsOf(*this), ElementsAre(R"(my event! {"mode_id":"AD_not_ready","":"05a+b-c"})"));
    EXPECT_EQ(log.TakeErrors("hash null or count = 0 empty"), 1);
}

TEST_F(AdsRemote, LevelEventsPairUpAndAQuitLosesNone) {
    FireBaseBridge& bridge = Fetch("{}");
    bridge.LogLevelStart(1, 4);
    // This is the play time that the end event must report.
    world->Tick(12.5);
    bridge.LogLevelEnd(1, LevelState::win, 4);
    EXPECT_EQ(bridge.CurrentWorldID(), 0);
    // The level was already ended, so this end has no start to pair with. It is still sent, with
    // an error text in place of none.
    bridge.LogLevelEnd(1, LevelState::skip, 4);
    // No frame runs between the last event and the quit, so an event that is still waiting must be
    // sent by quitting.
    Quit();
    EXPECT_THAT(
        AnalyticsOf(*this),
        ElementsAre(MatchesRegex(R"(level_start \{"level":1,"world_id":4,"time_stamp":[0-9]+,"play_mode":"4_1"\})"),
                    MatchesRegex(R"(level_end \{"level":1,"status":"win","world_id":4,"time_play":12.5,)"
                                 R"("time_stamp":[0-9]+,"success":"true","play_mode":"4_1","error":"none"\})"),
                    MatchesRegex(R"(.*"status":"skip".*"success":"false".*"error":"1_not_start!"\})")));
}

} // namespace
} // namespace gloomers::KEVO
