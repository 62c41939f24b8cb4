#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

#include <filesystem>
#include <string_view>

/// Drawing for tests and benchmarks, without a window or a display.
namespace gloomers::Pictures {

/// Gives the current World a renderer, whose default framebuffer is 1280x720. Frames are drawn only when asked for.
Renderer& AttachRenderer();

/// Draws the World as it stands, at the size of the Screen.
Bitmap Take();
/// The same, and saves it as build/shots/<name>.png.
Bitmap Save(std::string_view name);
/// Writes the picture as a PNG file, or throws.
void SavePng(const Bitmap& picture, const std::filesystem::path& file);

/// `place` runs from (0, 0) at the bottom left to (1, 1).
Color ColorAt(const Bitmap& picture, Vec2 place);
/// How many pixels differ visibly between two pictures of one size.
int CountDifferences(const Bitmap& a, const Bitmap& b);

} // namespace gloomers::Pictures
