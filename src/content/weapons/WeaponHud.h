#pragma once

namespace gloomers {

class SceneObject;

/// Registers "Weapons/Hud" and "Weapons/Crosshair".
void RegisterWeaponHud();
/// A crosshair at rest, for a weapon that has no HUD of its own.
void AddPlainCrosshair(SceneObject& item);

} // namespace gloomers
