/*
 * Plays each listed map from boot to its expected ending and checks what it pays. One launch
 * serves up to six tries, and each try goes home, enters the map and lets one AutoPlayer play in
 * stages. The pay is checked in the stored data right after the matching end, and again after a
 * relaunch.
 */
#include "engine/scene/Time.h"
#include "match/data/SaveGameManager.h"
#include "play/AutoPlayer.h"
#include "play/PlayFixture.h"

namespace gloomers {
namespace {

using Ending = AutoPlayer::Ending;

// Indexed by the value of Ending, so the two orders must agree; a value beyond the four makes at()
// throw.
constexpr std::array EndingNames{"goes on", "won", "lost", "died"};

struct Match {
    const char* scene;
    const char* side;
    Ending ending;
    int gold;
};

// PrintToStringParamName builds the test's name from this, so it may hold only letters, digits and
// underscores, and each pair of scene and side must be unique: ToyTownHuman.
void PrintTo(const Match& match, std::ostream* out) {
    *out << match.scene << match.side;
}

class PlayMaps : public PlayFixture, public testing::WithParamInterface<Match> {};

TEST_P(PlayMaps, IsPlayedFromBootToItsEnd) {
    constexpr int MostTries = 6;
    constexpr float LongestMatch = 600;
    const Match match = GetParam();
    const std::string name = fmt::format("{}-{}", match.scene, match.side);
    Launch();
    const int goldBefore = Data().playerData.Gold;

    Ending ending = Ending::None;
    for (int tries = 0; tries < MostTries && ending != match.ending; ++tries) {
        ASSERT_TRUE(GoHome());
        ASSERT_NO_FATAL_FAILURE(EnterMap(match.scene, match.side));
        // Read again for each try, after EnterMap, so that the exact check below sees this match's
        // pay alone.
        const int goldAtStart = Data().playerData.Gold;
        const float start = Time::RealNow();
        AutoPlayer player(*this);
        player.Play(14);
        if (tries == 0)
            Shoot(name);
        if (match.ending == Ending::Died) {
            // A good run can go on for ever, so the player tires of it.
            player.Play(30);
            EXPECT_TRUE(RunUntil([&] { return ui.IsShown("Death"); }, 120));
        }
        ending = player.Play(LongestMatch);
        fmt::print("{} {} after {:.0f} s\n", name, EndingNames.at(static_cast<int>(ending)), Time::RealNow() - start);
        // No ending within the 600 s means a stuck player, which stops the test instead of costing
        // another try.
        ASSERT_NE(ending, Ending::None) << ui.Screenshot("play/" + name + "-stuck");
        if (ending == match.ending)
            EXPECT_EQ(SaveGameManager::Ins().LoadPlayerData().value().Gold, goldAtStart + match.gold);
    }
    ASSERT_EQ(ending, match.ending);
    // The maze goal names whoever reaches it, and a grenade what it hits, as errors.
    log.TakeErrors("======> ");
    log.TakeErrors("Name: ");
    ui.Wait(3);
    Shoot(name + "-end");

    ASSERT_TRUE(GoHome());
    Launch();
    // At least, not exactly: goldBefore dates from before the first try, and earlier tries may
    // have paid too.
    EXPECT_GE(Data().playerData.Gold, goldBefore + match.gold);
}

const Match matches[] = {
    {"ToyTown", "Human", Ending::Won, 200},     {"ToyTown", "Monster", Ending::Won, 200},
    {"SunTemple", "Monster", Ending::Won, 200}, {"SunTemple", "Human", Ending::Won, 200},
    {"NeonArcade", "Human", Ending::Won, 100},  {"FrostFort", "Human", Ending::Won, 500},
    {"HedgeMaze", "Human", Ending::Won, 100},   {"CandyCanyon", "Human", Ending::Died, 0}, // It has no other end.
    {"NightSchool", "Human", Ending::Won, 100}, {"PumpkinFarm", "Human", Ending::Won, 100},
    {"FoggyDocks", "Human", Ending::Won, 100},
};

INSTANTIATE_TEST_SUITE_P(, PlayMaps, testing::ValuesIn(matches), testing::PrintToStringParamName());

} // namespace
} // namespace gloomers
