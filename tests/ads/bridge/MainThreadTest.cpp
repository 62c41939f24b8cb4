/*
 * Checks the job queue that carries work to the main thread, the notices handed over to it, and
 * the lasting singleton. Jobs append numbers to `ran`, and the tests step frames to see when and
 * in what order they run. Quit drains queued jobs, while notices that come too late are dropped.
 */
#include "ads/bridge/Singleton.h"
#include "ads/bridge/YontaMainThread.h"
#include "support/WorldFixture.h"

#include <thread>

namespace gloomers::KEVO {

class SampleManager : public LastingSingleton<SampleManager> {};

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct AdsMainThread : WorldFixture {
    // `ran` needs no lock, since jobs run on the main thread whichever thread added them.
    Job Note(int number) {
        return [this, number] { ran.push_back(number); };
    }

    std::vector<int> ran;
};

TEST_F(AdsMainThread, RunsOneJobAFrameAndSurvivesAFailure) {
    // The failing job and the empty one use up a frame each: 1 runs in the first frame and 2 in
    // the fourth.
    YontaMainThread::wkr().AddJob(
        Note(1), [] { throw std::runtime_error("boom"); }, Job(), Note(2));
    EXPECT_THAT(ran, IsEmpty());
    Step(3);
    EXPECT_THAT(ran, ElementsAre(1));
    Step();
    EXPECT_THAT(ran, ElementsAre(1, 2));
    EXPECT_EQ(log.TakeErrors("[Tarlo3rdLib]==>: boom<=="), 1);
}

TEST_F(AdsMainThread, KeepsBatchesFromRacingThreadsWholeAndDrainsAtItsEnd) {
    constexpr int Threads = 4;
    constexpr int Batches = 200;
    YontaMainThread& queue = YontaMainThread::wkr();
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < Threads; ++t) {
            threads.emplace_back([&, t] {
                for (int batch = 0; batch < Batches; ++batch)
                    queue.AddJob(Note(t), Note(t), Note(t));
            });
        }
        Step(100);
    }
    // The threads have joined by now. Only about 100 of the 4 * 200 * 3 = 2400 jobs have had a
    // frame, so Quit must run the rest.
    Quit();
    ASSERT_EQ(std::ssize(ran), Threads * Batches * 3);
    for (std::size_t i = 0; i < ran.size(); i += 3)
        ASSERT_TRUE(ran[i] == ran[i + 1] && ran[i] == ran[i + 2]) << "at " << i;
}

TEST_F(AdsMainThread, HandsNoticesOverAndDropsThoseThatComeTooLate) {
    SceneObject& owner = SceneObject::Create("Owner");
    const auto notice = YontaMainThread::Receive(owner, [this, main = std::this_thread::get_id()](int number) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        ran.push_back(number);
    });
    // On the main thread a notice runs at once; from another thread it waits for a Step.
    notice(1);
    std::jthread([&] { notice(2); }).join();
    EXPECT_THAT(ran, ElementsAre(1));
    Step();

    // 3 is still waiting when its owner goes, so it is dropped.
    std::jthread([&] { notice(3); }).join();
    DestroyImmediate(owner);
    Step();

    const std::jthread late([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            notice(4);
            std::this_thread::yield();
        }
    });
    Quit();
    notice(5);
    EXPECT_THAT(ran, ElementsAre(1, 2));
}

TEST_F(AdsMainThread, ASingletonIsCreatedOnceAndASecondRemovesItself) {
    SampleManager& first = SampleManager::Instant();
    EXPECT_EQ(first.GetObject().Name(), "Singleton_KEVO.SampleManager");
    const Ref<SampleManager> second = SceneObject::Create("Second").AddComponent<SampleManager>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&SampleManager::Instant(), &first);
    EXPECT_EQ(log.Count("Auto create SampleManager"), 1);
}

} // namespace
} // namespace gloomers::KEVO
