#pragma once

namespace gloomers {

namespace Ferrox {
class Hitmarker;
}
class CharacterStats;
class SceneObject;

/// The cross over the crosshair that confirms a hit.
Ferrox::Hitmarker& AddHitmarker(SceneObject& screen);

/// Tells the player of a match when a shot has hit, and from where a hurt came.
void AddHitCues(SceneObject& screen, CharacterStats& player);

} // namespace gloomers
