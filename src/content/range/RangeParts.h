#pragma once

#include "engine/core/Math.h"

namespace gloomers {
class JsonNode;
class SceneObject;
} // namespace gloomers

/// What the shooting range is put together from. Those that take a `root` furnish a template.
namespace gloomers::RangeParts {

inline constexpr const char* SceneName = "Range";

/// The player with their touch controls, armed with the laser.
void BuildShooter(SceneObject& root);
/// The framework's HUD: damage flash, health bar, hit marker and kill feed.
void BuildHud(SceneObject& root);
void AddPauseMenu();
/// The options of all fifteen settings, on pages of `parent`, and the manager that saves them.
void AddSettingsPages(SceneObject& parent);

void BuildDummy(SceneObject& root);
/// Sheets, barrels and the turret. `layout` is the map's member "match".
void AddTargets(const JsonNode& layout);
/// Pickups, the door, the echo room and the duck.
void AddFurnishings(const JsonNode& layout);
/// The pool that thrown grenades come from, with an explosion that the framework's targets feel.
void AddGrenadePool();

SceneObject& PlaceObject(const char* name, Vec3 position, int layer);

} // namespace gloomers::RangeParts
