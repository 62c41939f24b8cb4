/*
 * Picks start points and schedules the monsters' arrival. Whether the match is over is tested when
 * the delay runs out, not when it is set.
 */
#include "match/spawn/MapNavmesh.h"

#include "engine/scene/Random.h"
#include "match/driver/GameManager.h"

namespace gloomers {

Vec3 MapNavmesh::GetStartPoint() const {
    return Random::Pick(startPoint)->Position();
}

void MapNavmesh::OnStart() {
    Invoke("SpawnMonsterDelay", spawnMonsterTimedelay, SpawnMonsterDelay);
}

void MapNavmesh::SpawnMonsterDelay() {
    auto& game = Vandor::GameManager::Ins();
    if (!game.isGameOver)
        game.SpawnMonsterMazeMap();
}

} // namespace gloomers
