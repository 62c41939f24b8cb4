/*
 * Checks what routines and timers wait for, what ends them, and in which order nested ones run.
 * The routines count or write a trace, and the World is moved on by whole frames or by seconds, so
 * that the counts follow from the frame rate and the waits. The host component owns most of them,
 * and what happens to it decides whether they go on.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "support/WorldFixture.h"

namespace gloomers {
namespace {

struct Host : Component {};

template <class Wait>
Routine Count(int& counter, Wait wait) {
    while (true) {
        // The same wait is used again in each round, so the counter holds how often it has ended.
        co_await wait;
        ++counter;
    }
}

class SceneRoutine : public WorldFixture {
protected:
    Routine StopItself() {
        co_await NextFrame{};
        host.StopAllRoutines();
        trace += "goes on ";
        co_await NextFrame{};
        trace += "never ";
    }

    Routine Inner() {
        trace += "inner ";
        // The condition delays the failure by some frames, so that it comes when the loop resumes
        // the routine and not inside StartRoutine.
        co_await Until{[] { return Time::FrameCount() >= 3; }};
        throw std::runtime_error("inner failed");
    }

    Routine Outer() {
        co_await Inner();
        trace += "never ";
    }

    // The World belongs to the base class, so it exists by the time this initializer runs.
    Host& host = SceneObject::Create("host").AddComponent<Host>();
    std::string trace;
};

TEST_F(SceneRoutine, AtTimeScaleZeroOnlyFramesAndRealTimeGoOn) {
    std::array<int, 5> counts{};
    host.StartRoutine(Count(counts[0], NextFrame{}));
    host.StartRoutine(Count(counts[1], EndOfFrame{}));
    host.StartRoutine(Count(counts[2], RealSeconds{0.25f}));
    host.StartRoutine(Count(counts[3], Seconds{0.25f}));
    host.StartRoutine(Count(counts[4], FixedStep{}));

    RunFor(1);
    // One second has 60 frames, four waits of 0.25 seconds and 50 fixed steps. In the second at
    // scale zero only the first three counters grow by the same again.
    EXPECT_THAT(counts, testing::ElementsAre(60, 60, 4, 4, 50));
    Time::SetScale(0);
    RunFor(1);
    EXPECT_THAT(counts, testing::ElementsAre(120, 120, 8, 4, 50));
}

TEST_F(SceneRoutine, ALongFrameIsCappedButRealTimeIsNot) {
    world->Tick(5);
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3);
    EXPECT_FLOAT_EQ(Time::RealNow(), 5);
}

TEST_F(SceneRoutine, HidingEndsRoutinesButNotTimersNorOwnerlessRoutines) {
    int owned = 0;
    int ownerless = 0;
    int ticks = 0;
    const RoutineId id = host.StartRoutine(Count(owned, NextFrame{}));
    world->StartRoutine(Count(ownerless, NextFrame{}));
    host.InvokeRepeating("Tick", 0.1f, 0.1f, [&] { ++ticks; });
    host.SetEnabled(false);
    // Six frames with the component disabled still count for its routine; the inactive object then
    // ends it at 6. The timer lives through both stretches, 0.2 seconds in all and so two ticks,
    // and ends with the host. The ownerless routine sees 6 + 6 + 12 frames.
    Step(6);
    host.GetObject().SetActive(false);
    Step(6);
    host.GetObject().SetActive(true);
    Destroy(host);
    Step(12);

    EXPECT_EQ(owned, 6);
    EXPECT_EQ(ownerless, 24);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(SceneObject::Create("other").AddComponent<Host>().IsRoutineRunning(id));
}

TEST_F(SceneRoutine, StoppingFromInsideTakesEffectAtTheNextWait) {
    host.StartRoutine(StopItself());
    Step(3);
    EXPECT_EQ(trace, "goes on ");
}

TEST_F(SceneRoutine, ANestedRoutineRunsAtOnceAndItsFailureEndsTheOuterOne) {
    host.StartRoutine(Outer());
    EXPECT_EQ(trace, "inner ");
    Step(2);
    EXPECT_FALSE(log.Contains("inner failed"));
    Step(2);
    EXPECT_EQ(log.TakeErrors("inner failed"), 1);
    EXPECT_EQ(trace, "inner ");
}

TEST_F(SceneRoutine, TimersAreTestedAndCancelledByName) {
    // By the time its action runs a timer is no longer pending, so this writes "kept".
    host.Invoke("Kept", 0.1f, [&] { trace += host.IsInvoking("Kept") ? "pending" : "kept"; });
    host.Invoke("Dropped", 0.1f, [&] { trace += "dropped"; });
    host.CancelInvoke("Dropped");
    EXPECT_TRUE(host.IsInvoking("Kept") && !host.IsInvoking("Dropped"));
    RunFor(1);
    EXPECT_EQ(trace, "kept");
}

} // namespace
} // namespace gloomers
