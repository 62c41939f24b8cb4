/*
 * Turns RGBA pixels into a premultiplied chain of mipmap levels, packs the chain into one string
 * of bytes, and reads it back as views without copying pixels. Prepare premultiplies once and then
 * halves step by step; Encode stores the size of the first level alone. HalfSize, LevelCount and
 * Decode must therefore halve by the same rule, or Decode would cut the bytes in the wrong places.
 */
#include "engine/render/PreparedTexture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace gloomers::PreparedTexture {
namespace {

// Written in the machine's own byte order, so a file from a machine of the other order fails this
// test too.
constexpr std::uint32_t Mark = 0x58544c47; // "GLTX"
/// Raise it whenever the layout or the making of the levels changes.
constexpr std::uint32_t Format = 1;
constexpr std::size_t HeaderSize = 5 * sizeof(std::uint32_t);

// Widened before multiplying, so that the product is not computed in `int`.
std::size_t BytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

/// Where the centre of a texel of the smaller level falls in the larger one, as the two texels either side and the
/// share of the second.
struct Between {
    int first;
    int second;
    float share;
};

Between Sample(int at, int smaller, int larger) {
    const float centre =
        (static_cast<float>(at) + 0.5f) * static_cast<float>(larger) / static_cast<float>(smaller) - 0.5f;
    const float below = std::floor(centre);
    const int first = std::clamp(static_cast<int>(below), 0, larger - 1);
    return {first, std::min(first + 1, larger - 1), centre - below};
}

} // namespace

// Alpha itself stays as it is. A channel of 200 at alpha 128 becomes 100. Run twice on the same
// pixels, it would darken them twice.
void Premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        for (std::size_t channel = 0; channel < 3; ++channel)
            rgba[i + channel] = static_cast<std::uint8_t>((rgba[i + channel] * rgba[i + 3] + 127) / 255);
}

Level HalfSize(const Level& level) {
    Level half{std::max(level.width / 2, 1), std::max(level.height / 2, 1), {}};
    half.rgba.resize(BytesOf(half.width, half.height));
    const auto texel = [&](int x, int y) { return level.rgba.data() + BytesOf(y * level.width + x, 1); };
    for (int y = 0; y < half.height; ++y) {
        const Between rows = Sample(y, half.height, level.height);
        for (int x = 0; x < half.width; ++x) {
            const Between columns = Sample(x, half.width, level.width);
            std::uint8_t* out = half.rgba.data() + BytesOf(y * half.width + x, 1);
            for (int channel = 0; channel < 4; ++channel) {
                const auto at = [&](int column, int row) { return static_cast<float>(texel(column, row)[channel]); };
                const float low =
                    std::lerp(at(columns.first, rows.first), at(columns.second, rows.first), columns.share);
                const float high =
                    std::lerp(at(columns.first, rows.second), at(columns.second, rows.second), columns.share);
                // The cast cuts off the fraction, so the half makes it round to the nearest.
                out[channel] = static_cast<std::uint8_t>(std::lerp(low, high, rows.share) + 0.5f);
            }
        }
    }
    return half;
}

// With a limit of 4096, a picture of 10000 by 10 loses its levels of 10000 and 5000, and the first
// one kept is 2500 by 2.
std::vector<Level> Prepare(Level straight, int largestSide) {
    // Must come before the averaging, or the hidden colour of clear texels would bleed into the
    // smaller levels.
    Premultiply(straight.rgba);
    std::vector<Level> levels{std::move(straight)};
    while (levels.back().width > 1 || levels.back().height > 1) {
        levels.push_back(HalfSize(levels.back()));
        // Each level is made from the one before, as the GPU would make it; one too large goes once it has served.
        if (std::max(levels.front().width, levels.front().height) > largestSide)
            levels.erase(levels.begin());
    }
    return levels;
}

// The longer side decides: 5 by 3 has three levels, of 5, 2 and 1 texels across.
int LevelCount(int width, int height) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max({width, height, 1}))));
}

std::string Encode(const std::vector<Level>& levels) {
    const auto count = static_cast<std::uint32_t>(levels.size());
    // Without any level, `at` throws std::out_of_range.
    const std::uint32_t header[] = {Mark, Format, static_cast<std::uint32_t>(levels.at(0).width),
                                    static_cast<std::uint32_t>(levels.at(0).height), count};
    std::string bytes(reinterpret_cast<const char*>(header), HeaderSize);
    for (const Level& level : levels)
        bytes.append(reinterpret_cast<const char*>(level.rgba.data()), level.rgba.size());
    return bytes;
}

std::vector<LevelView> Decode(std::string_view bytes, int largestSide) {
    // Zeroed, so that input shorter than a header fails the test of the mark below.
    std::uint32_t header[5] = {};
    if (bytes.size() >= HeaderSize)
        std::memcpy(header, bytes.data(), HeaderSize);
    const auto [mark, format, width, height, count] = header;
    if (mark != Mark || format != Format)
        throw std::runtime_error("it is no prepared texture of this build");
    // Held to LargestSide whatever the caller asks, which keeps the casts to `int` and the sizes
    // below in range.
    const auto largest = static_cast<std::uint32_t>(std::clamp(largestSide, 1, LargestSide));
    if (width < 1 || height < 1 || width > largest || height > largest)
        throw std::runtime_error("its size is out of bounds: at most " + std::to_string(largest) +
                                 " pixels to a side are drawn");
    if (count != static_cast<std::uint32_t>(LevelCount(static_cast<int>(width), static_cast<int>(height))))
        throw std::runtime_error("it does not hold the levels that its size gives");

    std::vector<LevelView> levels;
    std::size_t at = HeaderSize;
    auto levelWidth = static_cast<int>(width);
    auto levelHeight = static_cast<int>(height);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t size = BytesOf(levelWidth, levelHeight);
        // `at` never passes the end, since each level is checked before it is added, so the
        // subtraction cannot wrap round.
        if (bytes.size() - at < size)
            throw std::runtime_error("it is cut short");
        levels.push_back({levelWidth, levelHeight, reinterpret_cast<const std::uint8_t*>(bytes.data() + at)});
        at += size;
        levelWidth = std::max(levelWidth / 2, 1);
        levelHeight = std::max(levelHeight / 2, 1);
    }
    if (at != bytes.size())
        throw std::runtime_error("it has bytes to spare");
    return levels;
}

} // namespace gloomers::PreparedTexture
