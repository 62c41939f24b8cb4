/*
 * Checks pure functions without a world: the names of the rank tiers and the ammunition given at
 * the start, by pickups and by rewards.
 */
#include "match/base/ConstantString.h"
#include "shooter/weapons/AmmoRules.h"

#include <gtest/gtest.h>

namespace gloomers {
namespace {

TEST(DataRankNames, KeepTheirOddSpots) {
    // The whole table: Master3 (14) and Ace3 (17) have no name of their own and read as the top tier.
    const std::pair<int, const char*> names[] = {
        {0, "Bronze1"},    {1, "Bronze2"},    {2, "Bronze3"},    {3, "Silver1"}, {4, "Silver2"}, {5, "Silver3"},
        {6, "Gold1"},      {7, "Gold2"},      {8, "Gold3"},      {9, "Pro1"},    {10, "Pro2"},   {11, "Pro3"},
        {12, "Master1"},   {13, "Master2"},   {14, "Legendary"}, {15, "Ace1"},   {16, "Ace2"},   {17, "Legendary"},
        {18, "Legendary"}, {-1, "Legendary"}, {99, "Legendary"}};
    // Numbers outside the table, such as -1 and 99, also give the top tier's name instead of
    // failing.
    for (const auto& [rank, name] : names)
        EXPECT_EQ(ConstantString::SwitchRankToString(rank), name) << rank;
}

TEST(DataAmmoRules, OnlyTheInfiniteMazeChangesTheAmounts) {
    EXPECT_EQ(AmmoRules::StartingRounds(ItemType::Gatling, GameMod::Survival), 100);
    EXPECT_EQ(AmmoRules::StartingRounds(ItemType::Gatling, GameMod::InfinityMaze), 400);
    EXPECT_EQ(AmmoRules::StartingRounds(ItemType::Bazooka, GameMod::InfinityMaze), 16);
    // Normally the reward is fixed by the gun, 7 here whatever the stock. In the infinite maze it
    // equals the 3 rounds held, which doubles them.
    EXPECT_EQ(AmmoRules::RewardRounds(ItemType::Sniper_1_AWM, GameMod::Normal, 3), 7);
    EXPECT_EQ(AmmoRules::RewardRounds(ItemType::Sniper_1_AWM, GameMod::InfinityMaze, 3), 3);
}

TEST(DataAmmoRules, TheHandTakesRewardsButNoPickups) {
    EXPECT_EQ(AmmoRules::PickupRounds(ItemType::Hand), 0);
    EXPECT_EQ(AmmoRules::PickupRounds(ItemType::Rifle_1_AKM), 30);
    // The hand gets 30 rounds as a reward, even from a stock of 0, though a pickup gives it none.
    EXPECT_EQ(AmmoRules::RewardRounds(ItemType::Hand, GameMod::Normal, 0), 30);
}

} // namespace
} // namespace gloomers
