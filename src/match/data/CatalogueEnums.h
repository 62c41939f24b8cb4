#pragma once

// The numbers of these enums are stored in the save files, so they must not change.

namespace gloomers {

/// How an item is obtained.
enum class ArchiveType { Ads, Coins, Default, Rank, Spin };

/// The rank tiers.
enum class ArchiveRank {
    Bronze1,
    Bronze2,
    Bronze3,
    Silver1,
    Silver2,
    Silver3,
    Gold1,
    Gold2,
    Gold3,
    Pro1,
    Pro2,
    Pro3,
    Master1,
    Master2,
    Master3,
    Ace1,
    Ace2,
    Ace3,
    Legendary,
};

/// What a card of the rank track pays.
enum class RewardType { Gold, Gun, Skin, GBot };

/// A gun's family in the shop.
enum class GunType { Pistol, Shotgun, Sniper, Rifle, SMG, Heavy };

/// What a slot of the wheel pays.
enum class SpinType { Gun, Skin, Gbot, Gold, Rank };

const char* ToString(ArchiveRank rank);
const char* ToString(GunType family);

} // namespace gloomers
