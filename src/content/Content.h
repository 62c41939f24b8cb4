#pragma once

#include <string_view>

namespace gloomers {

/// Teaches the current World the game: its layers, services, templates and scenes. Loads no scene.
void RegisterContent();

/// Loads the first scene: the boot scene or, where one is named, that scene with the lasting managers in place.
void StartGame(std::string_view sceneName = {});

} // namespace gloomers
