/*
 * Checks that the local ad service calls back from a thread of its own, that the analytics journal
 * stays bounded and readable, and that consent follows the region.
 */
#include "ads/Journal.h"
#include "services/Services.h"
#include "services/local/LocalAdMob.h"
#include "services/local/LocalAdServer.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalConsent.h"
#include "support/WorldFixture.h"

#include <atomic>

namespace gloomers::services {
namespace {

using Services = WorldFixture;

TEST_F(Services, NoticesComeFromAnotherThreadByTheNextFrame) {
    // Starts as the test's own thread, so a callback that does not come fails just as one on this
    // thread does. It is atomic because another thread writes it.
    std::atomic<std::thread::id> sender = std::this_thread::get_id();
    LocalAdServer::Current().script.startSeconds = 0;
    Get<admob::Sdk>().Initialize([&](const auto&) { sender = std::this_thread::get_id(); });
    Step(2);
    EXPECT_NE(sender.load(), std::this_thread::get_id());
}

TEST_F(Services, AJournalStaysBoundedAndKeepsItsNewestWholeLines) {
    const std::string padding(1000, 'x');
    // Each line carries over 1000 bytes, so these come to more than 1.2 million, and the last one
    // is number 1199.
    for (std::int64_t number = 0; number < 1200; ++number)
        Get<Analytics>().LogEvent("event", {{"number", number}, {"padding", padding}});
    EXPECT_LE(ReadFile(LocalAnalytics::FileName).size(), EventJournal::MaxBytes);
    const std::vector<std::string> events = AnalyticsOf(*this);
    // Trimming must drop old lines without emptying the file.
    EXPECT_GT(events.size(), 200u);
    EXPECT_THAT(events.back(), testing::StartsWith(R"(event {"number":1199,)"));
}

TEST_F(Services, AJournalSurvivesATornLineAndBytesThatAreNotText) {
    // A line cut off in the middle, with no line break. The next event has to start a line of its
    // own, or the two would merge into one unreadable record.
    WriteFile(LocalAnalytics::FileName, R"({"time":1,"eve)");
    Get<Analytics>().LogEvent("bad\xFF", {});
    const std::string file = ReadFile(LocalAnalytics::FileName);
    // Parsing from the first line break also shows that one whole record follows; the stray byte
    // has become the replacement character.
    EXPECT_EQ(nlohmann::json::parse(file.substr(file.find('\n')))["event"], "bad\uFFFD");
}

TEST_F(Services, ConsentCountsAsGivenWhereNoneIsRequired) {
    Consent& consent = Get<Consent>();
    EXPECT_FALSE(consent.IsGiven());
    consent.RequestUpdate({.debugGeography = DebugGeography::NotEEA, .testDeviceHashedIds = {}}, {});
    EXPECT_TRUE(consent.IsGiven());
}

} // namespace
} // namespace gloomers::services
