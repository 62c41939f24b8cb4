/*
 * Checks that a quit gets out of long work wherever the frame loop runs it. The work asks the
 * World between its steps, and a quit comes back as a thrown Quitting, which has to pass the
 * guards that turn other exceptions into logged errors. After it the World is still ended in the
 * usual way, with its quit and destroy hooks. The last tests do the same for ParallelFor, on the
 * World's own thread, on another thread and without a World.
 */
#include "engine/core/Quitting.h"
#include "engine/render/bake/ParallelFor.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"
#include "support/WorldFixture.h"

#include <atomic>
#include <functional>
#include <future>

namespace gloomers {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

/// Long work that looks for a quit between its steps, as a bake does.
void LongWork() {
    World::Current().StopIfQuitting();
}

Routine WorkInARoutine() {
    // The wait lets StartRoutine return first, so that the work is met by the loop when it resumes
    // the routine, after the quit was requested.
    co_await NextFrame{};
    LongWork();
}

class QuitDuringWork : public WorldFixture {
protected:
    Probe& Add(const char* name) { return SceneObject::Create(name).AddComponent<Probe>(name, trace); }

    std::string trace;
};

TEST_F(QuitDuringWork, AQuitGoesPastEachGuardOfTheLoopAndTheWorldEndsAsOnAnyQuit) {
    // Each entry only arranges for LongWork to run in a later frame, from a different place in the
    // loop. Nothing may throw before the quit is requested.
    const std::pair<const char*, std::function<void(Probe&)>> places[] = {
        {"a scene's build",
         [this](Probe&) {
             Scenes::Current().Register("Long", [this] {
                 SceneObject::Create("built").AddComponent<Probe>("built", trace).on["create"] = LongWork;
             });
             Scenes::Current().LoadAsync("Long", LoadMode::Additive);
         }},
        {"an update", [](Probe& probe) { probe.on["update"] = LongWork; }},
        {"a routine", [](Probe& probe) { probe.StartRoutine(WorkInARoutine()); }},
        {"a timer", [](Probe& probe) { probe.Invoke("work", 0, LongWork); }},
        {"a routine of the World's", [](Probe&) { World::Current().StartRoutine(WorkInARoutine()); }},
    };
    for (const auto& [place, start] : places) {
        SCOPED_TRACE(place);
        Relaunch();
        trace.clear();
        start(Add("host"));
        world->RequestQuit();
        EXPECT_THROW(RunFor(1), Quitting);
        EXPECT_THAT(log.UnexpectedErrors(), IsEmpty()) << "a quit is no failure";
        Quit();
        EXPECT_THAT(trace, AllOf(HasSubstr("host.quit "), HasSubstr("host.destroy ")));
    }
}

TEST_F(QuitDuringWork, WorkWhileTheWorldEndsRunsToItsEnd) {
    bool finished = false;
    Add("host").on["destroy"] = [&] {
        // A quit is requested and the watch says yes as well, yet nothing is thrown here: teardown
        // code must be able to finish.
        LongWork();
        finished = true;
    };
    world->WatchForQuit([] { return true; });
    world->RequestQuit();
    Quit();
    EXPECT_TRUE(finished);
}

TEST_F(QuitDuringWork, TheWorldLearnsOfAQuitThatItsWatchSees) {
    int asked = 0;
    // The first LongWork asks once, CheckForQuit a second time, and the next LongWork a third
    // time, which is the yes. The last one finds the quit already known and does not ask, so the
    // count stays at 3.
    world->WatchForQuit([&] { return ++asked == 3; });
    EXPECT_NO_THROW(LongWork());
    EXPECT_FALSE(world->CheckForQuit());
    EXPECT_THROW(LongWork(), Quitting);
    EXPECT_TRUE(world->IsQuitRequested());
    EXPECT_THROW(LongWork(), Quitting);
    EXPECT_EQ(asked, 3) << "a quit once seen stays";
}

TEST_F(QuitDuringWork, ParallelWorkEndsSoonAfterAQuitAndThrows) {
    constexpr std::size_t Jobs = 100'000;
    std::atomic<std::size_t> done = 0;
    const auto job = [&](std::size_t) {
        // The volatile counter keeps the compiler from dropping the loop, so that a job takes some
        // time.
        for (volatile int spin = 0; spin < 100; spin = spin + 1) {
        }
        done.fetch_add(1, std::memory_order_relaxed);
    };
    ParallelFor(Jobs, job);
    EXPECT_EQ(done, Jobs);

    int asked = 0;
    world->WatchForQuit([&] { return ++asked == 3; });
    done = 0;
    EXPECT_THROW(ParallelFor(Jobs, job), Quitting);
    EXPECT_EQ(asked, 3) << "the watch is asked before the jobs, and between those of the calling thread";
    // Jobs already begun may finish, so the bound is loose: fewer than 50,000 of the 100,000.
    EXPECT_LT(done, Jobs / 2);

    Quit();
    done = 0;
    ParallelFor(Jobs, job); // Without a World, nothing asks for a quit.
    EXPECT_EQ(done, Jobs);
}

TEST_F(QuitDuringWork, WorkOnAnotherThreadLeavesTheWatchAloneAndLearnsOfAQuitThatTheWorldHasSeen) {
    // The watch takes the platform's events in, which only the World's own thread may do.
    std::atomic<int> asked = 0;
    world->WatchForQuit([&] { return ++asked > 1000; });
    const auto elsewhere = [](std::size_t jobs) {
        // The launch policy forces a real second thread, and the future carries what ParallelFor
        // throws there over to get().
        return std::async(std::launch::async, [=] {
            std::atomic<std::size_t> done = 0;
            ParallelFor(jobs, [&](std::size_t) { done.fetch_add(1, std::memory_order_relaxed); });
            return done.load();
        });
    };
    EXPECT_EQ(elsewhere(10'000).get(), 10'000u);
    EXPECT_EQ(asked, 0);

    world->RequestQuit();
    EXPECT_THROW(elsewhere(10'000).get(), Quitting);
    EXPECT_EQ(asked, 0);
}

} // namespace
} // namespace gloomers
