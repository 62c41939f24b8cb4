#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A picture made ready for the GPU when the project is built, so that loading it is only reading: its colour is
/// premultiplied by alpha, and it holds every mipmap level down to one pixel, each made as the GPU would make it from
/// the one before. Rows start at the bottom.
///
/// The file is a header of five 32-bit numbers (a mark, the format, the width, the height and the number of levels)
/// followed by each level's RGBA bytes, the largest first. The build makes one beside each PNG, with this extension.
/// This file uses nothing else of the engine, so that the build's converter can be made of it alone.
namespace gloomers::PreparedTexture {

inline constexpr std::string_view Extension = ".tex";
/// The widest and tallest picture that the game draws; a GPU's own limit may be lower.
inline constexpr int LargestSide = 4096;

struct Level {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// A level inside the bytes of a file, good while they are.
struct LevelView {
    int width = 0;
    int height = 0;
    const std::uint8_t* rgba = nullptr;
};

/// Multiplies colour by alpha, rounding to the nearest.
void Premultiply(std::vector<std::uint8_t>& rgba);
/// The level below: half the size, rounded down and at least one, each pixel filtered from the four nearest.
Level HalfSize(const Level& level);
/// From straight RGBA: premultiplied, with all its levels but those wider or taller than `largestSide`.
std::vector<Level> Prepare(Level straight, int largestSide = LargestSide);
/// How many levels a picture of this size has, down to one pixel.
int LevelCount(int width, int height);

std::string Encode(const std::vector<Level>& levels);
/// Throws std::runtime_error when the bytes are no whole prepared texture of at most `largestSide` to a side, with
/// exactly the levels that its size gives.
std::vector<LevelView> Decode(std::string_view bytes, int largestSide = LargestSide);

} // namespace gloomers::PreparedTexture
