#pragma once

namespace gloomers {

/// Teaches the current World the game: its layers, services, templates and scenes. Loads no scene.
void RegisterContent();

} // namespace gloomers
