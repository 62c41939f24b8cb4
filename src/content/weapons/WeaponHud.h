#pragma once

namespace gloomers {

/// Registers "Weapons/Hud" and "Weapons/Crosshair".
void RegisterWeaponHud();

} // namespace gloomers
