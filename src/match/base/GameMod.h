#pragma once

namespace gloomers {

/// The game modes. The numbers are stored and reported, so they must not change.
enum class GameMod { Normal = 0, DeathMatch = 1, Maze = 2, Survival = 3, Jumpscare = 4, InfinityMaze = 5 };

} // namespace gloomers
