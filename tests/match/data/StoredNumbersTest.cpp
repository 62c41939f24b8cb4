/*
 * Pins the numeric value of the enumerators that save files store as plain numbers. Each enum is
 * listed as pairs of enumerator and literal number, and one shared helper casts and compares them,
 * so reordering an enum fails here before it changes the meaning of saved data.
 */
#include "match/data/CatalogueEnums.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace gloomers {
namespace {

// The save files hold these enums as their numbers, so a file written by an earlier version reads the same only
// while every number stays where it is.
template <class Enum>
void ExpectNumbers(const std::vector<std::pair<Enum, int>>& numbers) {
    // Only listed pairs are compared, so a new enumerator goes unchecked until it gets a row.
    for (const auto& [value, number] : numbers)
        EXPECT_EQ(static_cast<int>(value), number);
}

TEST(DataStoredNumbers, KeepTheirPlaces) {
    // The enum is named explicitly because it cannot be deduced from a nested braced list.
    ExpectNumbers<ArchiveType>({{ArchiveType::Ads, 0},
                                {ArchiveType::Coins, 1},
                                {ArchiveType::Default, 2},
                                {ArchiveType::Rank, 3},
                                {ArchiveType::Spin, 4}});
    ExpectNumbers<RewardType>(
        {{RewardType::Gold, 0}, {RewardType::Gun, 1}, {RewardType::Skin, 2}, {RewardType::GBot, 3}});
    ExpectNumbers<GunType>({{GunType::Pistol, 0},
                            {GunType::Shotgun, 1},
                            {GunType::Sniper, 2},
                            {GunType::Rifle, 3},
                            {GunType::SMG, 4},
                            {GunType::Heavy, 5}});
    // Where values are numbered by position, a rank inserted before Silver1 would move it from 3
    // to 4, and a saved 3 would then read as the new rank. Adding at the end moves nothing.
    ExpectNumbers<ArchiveRank>({{ArchiveRank::Bronze1, 0},
                                {ArchiveRank::Bronze2, 1},
                                {ArchiveRank::Bronze3, 2},
                                {ArchiveRank::Silver1, 3},
                                {ArchiveRank::Silver2, 4},
                                {ArchiveRank::Silver3, 5},
                                {ArchiveRank::Gold1, 6},
                                {ArchiveRank::Gold2, 7},
                                {ArchiveRank::Gold3, 8},
                                {ArchiveRank::Pro1, 9},
                                {ArchiveRank::Pro2, 10},
                                {ArchiveRank::Pro3, 11},
                                {ArchiveRank::Master1, 12},
                                {ArchiveRank::Master2, 13},
                                {ArchiveRank::Master3, 14},
                                {ArchiveRank::Ace1, 15},
                                {ArchiveRank::Ace2, 16},
                                {ArchiveRank::Ace3, 17},
                                {ArchiveRank::Legendary, 18}});
}

} // namespace
} // namespace gloomers
