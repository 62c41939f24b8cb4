// Rasterises every printable ASCII character of a font, as the game would when it first draws each, and saves them
// with their atlas beside the font. Used by the build: gloomers-glyphs FONT OUT.glyphs

#include "engine/ui/text/Font.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gloomers-glyphs FONT OUT.glyphs\n");
        return 2;
    }
    try {
        gloomers::Font font(argv[1]);
        for (char32_t character = U' '; character <= U'~'; ++character)
            font.Picture(character);
        const std::string bytes = font.SavedGlyphs();
        const std::filesystem::path output = argv[2];
        const std::filesystem::path partial = output.string() + ".partial";
        {
            std::ofstream file(partial, std::ios::binary | std::ios::trunc);
            file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!file.flush())
                throw std::runtime_error("cannot write " + partial.string());
        }
        std::filesystem::rename(partial, output);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gloomers-glyphs: %s\n", error.what());
        return 1;
    }
}
