#include "match/base/ConstantString.h"
#include "shooter/weapons/AmmoRules.h"

#include <gtest/gtest.h>

namespace gloomers {
namespace {

TEST(DataRankNames, KeepTheirOddSpots) {
    const std::pair<int, const char*> names[] = {{0, "Bronze1"}, {6, "Gold1"},      {13, "Master2"},  {14, "Legendary"},
                                                 {16, "Ace2"},   {17, "Legendary"}, {-1, "Legendary"}};
    for (const auto& [rank, name] : names)
        EXPECT_EQ(ConstantString::SwitchRankToString(rank), name) << rank;
}

TEST(DataAmmoRules, OnlyTheInfiniteMazeChangesTheAmounts) {
    EXPECT_EQ(AmmoRules::StartingRounds(ItemType::Gatling, GameMod::Survival), 100);
    EXPECT_EQ(AmmoRules::StartingRounds(ItemType::Gatling, GameMod::InfinityMaze), 400);
    EXPECT_EQ(AmmoRules::StartingRounds(ItemType::Bazooka, GameMod::InfinityMaze), 16);
    EXPECT_EQ(AmmoRules::RewardRounds(ItemType::Sniper_1_AWM, GameMod::Normal, 3), 7);
    EXPECT_EQ(AmmoRules::RewardRounds(ItemType::Sniper_1_AWM, GameMod::InfinityMaze, 3), 3);
}

TEST(DataAmmoRules, TheHandTakesRewardsButNoPickups) {
    EXPECT_EQ(AmmoRules::PickupRounds(ItemType::Hand), 0);
    EXPECT_EQ(AmmoRules::PickupRounds(ItemType::Rifle_1_AKM), 30);
    EXPECT_EQ(AmmoRules::RewardRounds(ItemType::Hand, GameMod::Normal, 0), 30);
}

} // namespace
} // namespace gloomers
