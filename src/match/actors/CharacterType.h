#pragma once

namespace gloomers {

/// The kind of an actor.
enum class CharacterType { Player = 0, AIMonster = 1, AIHuman = 2, AIBoss = 3 };

} // namespace gloomers
