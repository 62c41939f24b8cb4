#pragma once

#include "content/match/MatchLayout.h"

namespace gloomers {

/// Builds all of a match but the map: driver, pools, spawner, player, HUD and objectives, for the mode and team that
/// the player has chosen. Call it while a scene is built, after the map.
void BuildMatch(const MatchLayout& layout);

} // namespace gloomers
