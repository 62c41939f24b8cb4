// Turns a PNG into the prepared texture that the game loads without decoding: premultiplied, with all its mipmaps.
// A picture wider or taller than the game draws keeps only the levels that fit. Used by the build:
// gloomers-texture IN.png OUT.tex

#include "engine/render/PreparedTexture.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

int main(int argc, char** argv) {
    namespace Prepared = gloomers::PreparedTexture;
    if (argc != 3) {
        std::fprintf(stderr, "usage: gloomers-texture IN.png OUT.tex\n");
        return 2;
    }
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(argv[1], &width, &height, nullptr, STBI_rgb_alpha),
                                                           stbi_image_free);
    if (!pixels) {
        std::fprintf(stderr, "gloomers-texture: %s: %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    // The game's rows start at the bottom, as OpenGL's do.
    Prepared::Level level{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.get() + rowBytes * static_cast<std::size_t>(height - 1 - y), rowBytes,
                    level.rgba.data() + rowBytes * static_cast<std::size_t>(y));

    const std::string bytes = Prepared::Encode(Prepared::Prepare(std::move(level)));
    const std::filesystem::path output = argv[2];
    const std::filesystem::path partial = output.string() + ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) {
            std::fprintf(stderr, "gloomers-texture: cannot write %s\n", partial.c_str());
            return 1;
        }
    }
    std::filesystem::rename(partial, output);
    return 0;
}
