/*
 * Keeps one table of rounds for each weapon kind, from which the starting stock, the pickup and
 * the reward are taken. The mode matters to the first and the last, but not to a pickup.
 */
#include "shooter/weapons/AmmoRules.h"

namespace gloomers::AmmoRules {
namespace {

// Both figures are stored because their ratio varies: `Lazer` goes from 20 to 80, but `Bazooka`
// from 5 to 16.
struct Rounds {
    int usual;
    int infiniteMaze;
};

Rounds RoundsOf(ItemType kind) {
    switch (kind) {
    case ItemType::Pistol_2_Glock18:
    case ItemType::Pistol_1_DesertEagle:
        return {12, 48};
    case ItemType::Sniper_1_AWM:
    case ItemType::Shotgun_1_AR:
        return {7, 28};
    case ItemType::Bazooka:
        return {5, 16};
    case ItemType::BlackHole:
        return {1, 4};
    case ItemType::Lazer:
        return {20, 80};
    case ItemType::Grenade_Laucher:
        return {8, 16};
    case ItemType::Rocket_Launcher:
        return {4, 16};
    case ItemType::Gatling:
        return {100, 400};
    // `Hand` ends up here too, which is why `PickupRounds` tests for it first.
    default:
        return {30, 120};
    }
}

} // namespace

int StartingRounds(ItemType kind, GameMod mode) {
    const Rounds rounds = RoundsOf(kind);
    return mode == GameMod::InfinityMaze ? rounds.infiniteMaze : rounds.usual;
}

int PickupRounds(ItemType kind) {
    return kind == ItemType::Hand ? 0 : RoundsOf(kind).usual;
}

int RewardRounds(ItemType kind, GameMod mode, int stock) {
    // The caller adds the result, so a stock of 40 becomes 80 in the maze and an empty one stays
    // empty.
    return mode == GameMod::InfinityMaze ? stock : RoundsOf(kind).usual;
}

} // namespace gloomers::AmmoRules
