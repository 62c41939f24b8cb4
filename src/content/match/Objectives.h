#pragma once

#include "content/hud/Hud.h"
#include "content/match/MatchLayout.h"

namespace gloomers {

class SceneObject;

namespace Vandor {
class GameManager;
}

/// What the HUD tells the player about these objectives.
HudSettings DescribeObjectives(const ObjectiveLayout& layout);

/// Builds a Jumpscare map's objectives with their way out under `level`, and hands them to the driver.
void BuildObjectives(SceneObject& level, const ObjectiveLayout& layout, Vandor::GameManager& game, const Hud& hud);

} // namespace gloomers
