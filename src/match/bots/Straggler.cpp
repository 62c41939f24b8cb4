/*
 * Switches a marker each frame, on only for a bot of another team, with at most 4 enemies left and
 * the player more than 12 units away.
 */
#include "match/bots/Straggler.h"

#include "engine/scene/SceneObject.h"
#include "match/actors/CharacterStats.h"
#include "match/driver/GameManager.h"

namespace gloomers {

void Straggler::OnUpdate() {
    const auto& game = Vandor::GameManager::Ins();
    const bool hunted =
        game.Mod == GameMod::Normal && game.EnemyCount() <= MostEnemies && !stats->CompareTag(game.CurrentPlayerTeam);
    marker->SetActive(hunted && glm::distance(stats->Centre(), game.playerStats->Centre()) > LeastDistance);
}

} // namespace gloomers
