#pragma once

#include "content/match/MatchLayout.h"

namespace gloomers {

class SceneObject;

/// Builds a map's presents, doors and maze goal under `level`.
void BuildLevelFixtures(SceneObject& level, const MatchLayout& layout);

} // namespace gloomers
