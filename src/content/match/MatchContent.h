#pragma once

namespace gloomers {

/// Registers the game's layers, the guns that bots carry, and one scene for each map.
void RegisterMatch();

} // namespace gloomers
