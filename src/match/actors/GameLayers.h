#pragma once

#include <cstdint>

/// The game's physics and camera layers.
namespace gloomers::GameLayers {

constexpr int Default = 0;
constexpr int Human = 6;        ///< Actors of the human side. The player takes the layer of the chosen team.
constexpr int Monster = 7;      ///< Actors of the monster side.
constexpr int Weapon = 8;       ///< Guns lying in the level.
constexpr int Item = 9;         ///< Buffs lying in the level.
constexpr int Projectile = 10;  ///< Bombs, casings and falling bots: they meet the level and nothing else.
constexpr int Sensor = 11;      ///< Triggers that notice actors, and that shots must pass through.
constexpr int ViewModel = 12;   ///< The player's own hands and gun.
constexpr int Environment = 13; ///< All solid level geometry.
constexpr int Bite = 14;        ///< A gloomer's contact attacks, which notice humans only.

template <typename... Layer>
constexpr std::uint32_t Mask(Layer... layers) {
    return ((std::uint32_t{1} << layers) | ...);
}

/// What stops a shot fired by the player.
constexpr std::uint32_t ShotTargets = Mask(Environment, Monster);

/// Names the layers and fills the collision matrix of the current world.
void Register();

} // namespace gloomers::GameLayers
