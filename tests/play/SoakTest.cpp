/*
 * Plays fifty short matches in one run of the game and checks that live objects and heap use stay
 * within 5 percent of what they were after the first five.
 */
#include "engine/scene/ObjectStore.h"
#include "play/AutoPlayer.h"
#include "play/PlayFixture.h"
#include "support/Heap.h"

namespace gloomers {
namespace {

using PlaySoak = PlayFixture;

TEST_F(PlaySoak, FiftyMatchesLeaveNoMoreBehindThanFive) {
    constexpr std::array maps{"ToyTown", "NeonArcade", "FrostFort", "CandyCanyon", "FoggyDocks"};
    frameTime = 1.0 / 30;
    Launch();
    const auto play = [&](int matches) {
        for (int match = 0; match < matches; ++match) {
            ASSERT_NO_FATAL_FAILURE(EnterMap(maps[match % maps.size()]));
            AutoPlayer(*this).Play(8);
            ASSERT_TRUE(GoHome());
            // Messages kept from match to match would count as heap growth.
            log.Clear();
        }
    };

    // Five matches visit every map once, so whatever a map's first visit keeps is already in the
    // baseline. The next 45 visit each nine times more.
    ASSERT_NO_FATAL_FAILURE(play(5));
    const auto objects = static_cast<double>(world->Objects().ObjectCount());
    const double bytes = HeapBytesInUse();
    ASSERT_NO_FATAL_FAILURE(play(45));
    fmt::print("objects {} then {}, bytes {} then {}\n", objects, world->Objects().ObjectCount(), bytes,
               HeapBytesInUse());
    EXPECT_LE(world->Objects().ObjectCount(), objects * 1.05);
    EXPECT_LE(HeapBytesInUse(), bytes * 1.05);
}

} // namespace
} // namespace gloomers
