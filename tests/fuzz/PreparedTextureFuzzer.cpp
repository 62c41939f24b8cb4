#include "engine/render/PreparedTexture.h"

#include "fuzz/FuzzWorld.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

/// Whatever a prepared texture file holds, it is either refused with a clear error or read as levels that each lie
/// whole inside its bytes, each half the size of the one before, as many as its size gives and none larger than the
/// game draws.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gloomers;
    const std::string_view bytes = AsText(data, size);
    try {
        const std::vector<PreparedTexture::LevelView> levels = PreparedTexture::Decode(bytes);
        Require(!levels.empty(), "a texture has a level");
        Require(std::max(levels[0].width, levels[0].height) <= PreparedTexture::LargestSide,
                "a texture is no larger than the game draws");
        Require(int(levels.size()) == PreparedTexture::LevelCount(levels[0].width, levels[0].height),
                "a texture has the levels that its size gives");
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const PreparedTexture::LevelView& level = levels[i];
            const std::size_t length = std::size_t(level.width) * level.height * 4;
            const auto* const start = reinterpret_cast<const std::uint8_t*>(bytes.data());
            Require(level.rgba >= start && level.rgba + length <= start + bytes.size(), "a level lies in the file");
            Require(std::accumulate(level.rgba, level.rgba + length, std::size_t{0}) <= 255 * length,
                    "every byte of a level can be read");
            if (i > 0)
                Require(level.width == std::max(levels[i - 1].width / 2, 1), "a level is half the one before");
        }
    } catch (const std::runtime_error&) {
        // A clear refusal: the renderer then draws white.
    }
    return 0;
}
