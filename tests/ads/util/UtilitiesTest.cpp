/*
 * Checks HTTP requests over real loopback sockets, and the reading of used memory. A request runs
 * as a routine of the simulated World while the server, in the same thread, moves only when
 * polled, so PumpUntil has to advance both until a condition holds. The callbacks write to
 * outcome, which the tests read to learn how a request ended.
 */
#include "ads/util/LoopbackServer.h"
#include "ads/util/MemoryChecker.h"
#include "ads/util/RequestBase.h"
#include "ads/util/SelfSignedServer.h"
#include "support/WorldFixture.h"

#include <cstdlib>
#include <thread>

namespace gloomers::KEVO::Lib {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct AdsRequest : WorldFixture {
    // Keeps a proxy set in the environment from catching requests to the loopback address.
    AdsRequest() { setenv("no_proxy", "127.0.0.1", 1); }

    void Send(RequestBase& request) {
        // The callbacks append rather than assign, so a second call would show up as "donedone".
        world->StartRoutine(
            request.Send([this](RequestBase&) { outcome += "done"; }, [this](RequestBase&) { outcome += "fail"; }));
    }

    /// Sockets take real time, which the World's frames do not.
    bool PumpUntil(const std::function<bool()>& condition) {
        return RunUntil(
            [&] {
                // Without this nap the frames would run out before the sockets had time to
                // deliver.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return condition();
            },
            100);
    }

    bool Received(const std::string& ending) {
        // The request arrives in pieces, so it counts as complete only when the gathered text ends
        // as expected.
        return PumpUntil([&] { return server.Poll().ends_with(ending); });
    }

    bool Ended() {
        return PumpUntil([this] { return !outcome.empty(); });
    }

    LoopbackServer server;
    std::string outcome;
};

TEST_F(AdsRequest, SendsJsonAndReadsTheAnswer) {
    RequestBase request(server.Url(), R"({"name":"é"})", RequestBase::RequestType::PUT);
    // Header names match without regard to case, so the second value replaces the first.
    Send(request.setHeader("X-Key", "old").setHeader("x-key", "new"));
    ASSERT_TRUE(Received(R"({"name":"é"})"));
    EXPECT_THAT(server.Poll(),
                AllOf(StartsWith("PUT /path "), HasSubstr("Content-Type: application/json\r\n"),
                      HasSubstr("Accept: application/json\r\n"), HasSubstr("x-key: new\r\n"), Not(HasSubstr("old"))));
    EXPECT_FALSE(request.isDone());

    server.Answer("200 OK", "[1]");
    ASSERT_TRUE(Ended());
    EXPECT_EQ(outcome, "done");
    EXPECT_EQ(request.response(), "[1]");
    EXPECT_EQ(request.access_token(), "abc");
    EXPECT_EQ(request.progress(), 1);
}

TEST_F(AdsRequest, AnEmptyBodyIsLeftOutAndA404Fails) {
    RequestBase request(server.Url(), "", RequestBase::RequestType::DELETE);
    Send(request);
    // With no body, the blank line after the headers is the end of the request.
    ASSERT_TRUE(Received("\r\n\r\n"));
    EXPECT_THAT(server.Poll(), AllOf(StartsWith("DELETE /path "), Not(HasSubstr("Content-Length"))));
    server.Answer("404 Not Found", "");
    ASSERT_TRUE(Ended());
    EXPECT_EQ(outcome, "fail");
    EXPECT_EQ(request.responseCode(), 404);
    EXPECT_EQ(log.TakeErrors("send request--> " + server.Url() + "---- FAIL!!! \n ProtocolError\n HTTP 404"), 1);
}

TEST_F(AdsRequest, ASilentServerFailsAfterFourMinutesWhileTheRequestGoesOn) {
    RequestBase request(server.Url());
    Send(request);
    // 239 s stay just below the limit of 240 s, and two more seconds pass it.
    world->Tick(239);
    EXPECT_EQ(outcome, "");
    world->Tick(2);
    EXPECT_EQ(outcome, "fail");
    EXPECT_EQ(log.TakeErrors("FAIL!!! \n InProgress"), 1);

    // The failure does not cancel the transfer: the request still reaches the server, and the late
    // answer still fills the response.
    ASSERT_TRUE(Received("\r\n\r\n"));
    server.Answer("200 OK", "late");
    ASSERT_TRUE(PumpUntil([&] { return request.isDone(); }));
    EXPECT_EQ(request.response(), "late");
}

TEST_F(AdsRequest, RefusesOtherProtocolsAndLineBreaksInHeaders) {
    WriteFile("secret", "secret");
    // The file exists and can be read, so an empty response shows that the scheme was refused.
    RequestBase request("file://" + (dataFolder / "secret").string());
    // A line break in a value would let it add a header line of its own.
    EXPECT_THROW(request.setHeader("X-Key", "a\r\nX-Admin: 1"), std::invalid_argument);
    EXPECT_THROW(request.setHeader("X\nKey", "a"), std::invalid_argument);
    // The fail callback throws on purpose; the exception must be logged and not escape from the
    // routine.
    world->StartRoutine(request.Send({}, [](RequestBase&) { throw std::runtime_error("boom"); }));
    Step(3);
    EXPECT_EQ(request.response(), "");
    EXPECT_EQ(log.TakeErrors("ConnectionError"), 1);
    EXPECT_EQ(log.TakeErrors("---- invoke fail error: \n boom"), 1);
}

TEST_F(AdsRequest, AServerWithASelfSignedCertificateNeverSeesTheRequest) {
    SelfSignedServer impostor;
    RequestBase request(impostor.Url());
    Send(request);
    // Waits for either result, so that a client that did send its request ends the loop too and is
    // caught by the next check.
    ASSERT_TRUE(PumpUntil([&] { return impostor.Poll() || !outcome.empty(); }));
    EXPECT_FALSE(impostor.Poll());
    EXPECT_EQ(outcome, "fail");
    EXPECT_EQ(log.TakeErrors("self-signed certificate"), 1);
}

using AdsMemory = WorldFixture;

TEST_F(AdsMemory, CountsInTensOfMebibytesOnAndroidOnly) {
    struct Phone final : services::DeviceMemory {
        // 4 GiB less 1 GiB leaves 3 GiB in use, which is 3072 MiB, or 307 in whole tens.
        std::optional<services::MemoryInfo> Query() const override { return {{4LL << 30, 1LL << 30}}; }
    };
    // Without a provided memory service the answer is 0.
    EXPECT_EQ(MemoryChecker::GetUsedRAM(), 0);
    world->Provide<services::DeviceMemory>(std::make_shared<Phone>());
    EXPECT_EQ(MemoryChecker::GetUsedRAM(), 307);
}

} // namespace
} // namespace gloomers::KEVO::Lib
