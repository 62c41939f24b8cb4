/*
 * Drives the inherited spawn timers with the maze's own periods, and offers only shields at the
 * buff locations.
 */
#include "match/spawn/MazeSpawner.h"

namespace gloomers {

void MazeSpawner::OnUpdate() {
    constexpr float period = 30;
    constexpr float longerThanAMatch = 1000;
    SpawnGun(period);
    SpawnShield(longerThanAMatch);
    SpawnJetPack(period);
}

void MazeSpawner::SpawnShieldPerSec() {
    Refill(locationBuffSpawn, pickUpBuff, [] { return "Shield"; });
}

} // namespace gloomers
