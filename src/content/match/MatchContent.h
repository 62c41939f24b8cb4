#pragma once

namespace gloomers {

/// Registers the game's layers, the templates of bots, pickups and projectiles, and one scene for each map.
void RegisterMatch();

} // namespace gloomers
