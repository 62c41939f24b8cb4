#include "engine/storage/Assets.h"
#include "engine/ui/text/Font.h"
#include "fuzz/FuzzWorld.h"

#include <cstring>
#include <stdexcept>

namespace {

/// The input, with the atlas's rows added behind it when its first byte is odd: they are a thousand bytes each, so
/// that a seed with them would not fit the fuzzer's length. The count of rows is then the shelf's top, read from where
/// the bundled faces' files hold it, or none when that lies outside the atlas.
std::string Glyphs(std::string_view input, std::size_t shelf) {
    if (input.empty() || input[0] % 2 == 0)
        return std::string(input.substr(std::min<std::size_t>(1, input.size())));
    std::string glyphs(input.substr(1));
    int corner[3] = {};
    if (glyphs.size() < shelf + sizeof(corner))
        return glyphs;
    std::memcpy(corner, glyphs.data() + shelf, sizeof(corner));
    // As a sum of two ints gives it, wrapping round, so that a shelf near the largest int is tried with no rows.
    const auto rows =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(corner[1]) + static_cast<std::uint32_t>(corner[2]));
    const std::uint64_t count = rows >= 0 && rows <= 1024 ? std::uint64_t(rows) * 1024 : 0;
    glyphs.append(reinterpret_cast<const char*>(&count), sizeof(count));
    glyphs.append(count, '\x80');
    return glyphs;
}

} // namespace

/// Whatever a glyph file holds, the font either takes it or refuses it with a clear error and changes nothing; then
/// its glyphs can be drawn, and new ones rasterised into an atlas of the font's own, with no fault.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gloomers;
    static const std::string file = Assets::Path("fonts/Play-Bold.ttf").string();
    // Where the shelf's corner lies: behind the face's identity, as a file with no glyphs shows.
    static const std::size_t shelf = Font(file).SavedGlyphs().size() - 3 * sizeof(int) - 2 * sizeof(std::uint64_t);
    Font font(file);
    try {
        font.TakeGlyphs(Glyphs(AsText(data, size), shelf));
    } catch (const std::runtime_error&) {
        Require(!font.Atlas(), "a refused file changes nothing");
        return 0; // Rasterising teaches nothing more of the reader here, and is slow.
    }
    // One that the file holds, drawn from it, and one that it never does, which starts the font's own atlas.
    for (const char32_t character : std::u32string_view(U"A\u00e9"))
        font.Picture(character);
    return 0;
}
