#pragma once

namespace gloomers {

/// Registers the boot and loading scenes. They and the home scene must be the first three scenes registered.
void RegisterBoot();

/// Places the managers that are found rather than created and that last for the whole run: the player's data, the
/// sounds, the ad facade with its helpers and the scene switcher. Call it while a scene is being built.
void PlaceLastingManagers();

/// Stands in for the boot and loading scenes, so that any other scene can be the first one loaded.
void BootWithoutScreens();

} // namespace gloomers
