/*
 * Breaks rich text into lines and places its glyphs in a box, with y running upwards. Lines are
 * measured in ems, so the font size only enters as a factor and as the width that a line may take.
 * When the text, style or box changes, a size is settled first, by shrinking and breaking anew
 * until the text fits or the limit is near. Only then are the glyphs placed, from the top line
 * down.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Font.h"

#include <algorithm>
#include <limits>

namespace gloomers {
namespace {

constexpr float ShrinkStep = 0.95f;
constexpr float SmallestShare = 1.0f / 3;

/// A range of characters, and its width in ems.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

/// The longest line from `begin` that fits `maxWidth`. A word that is too long by itself is cut.
Line TakeLine(const std::vector<RichCharacter>& characters, std::size_t begin, float maxWidth, Font& font) {
    Line line{begin, begin};
    Line upToBlank = line;
    for (; line.end < characters.size() && characters[line.end].code != U'\n'; ++line.end) {
        const char32_t code = characters[line.end].code;
        // Noted before the blank is added, so a line broken here does not count the blank in its
        // width.
        if (code == U' ')
            upToBlank = line;
        const float width = line.width + font.Advance(code);
        // The first character is taken even if it is too wide; otherwise a narrow box would yield
        // empty lines forever.
        if (width > maxWidth && line.end > begin)
            return upToBlank.end > begin ? upToBlank : line;
        line.width = width;
    }
    return line;
}

std::vector<Line> BreakLines(const std::vector<RichCharacter>& characters, float maxWidth, Font& font) {
    std::vector<Line> lines;
    for (std::size_t next = 0; next < characters.size();) {
        lines.push_back(TakeLine(characters, next, maxWidth, font));
        next = lines.back().end;
        // Only the one character that ended the line is dropped: further blanks open the next
        // line, and two newlines in a row leave an empty one.
        if (next < characters.size() && (characters[next].code == U'\n' || characters[next].code == U' '))
            ++next;
    }
    return lines;
}

/// In ems.
Vec2 Extent(const std::vector<Line>& lines, float lineSpacing) {
    if (lines.empty())
        return Vec2(0);
    // The first line is one em high and each further one adds the spacing: three lines at 1.15
    // make 3.3 ems.
    return {std::ranges::max(lines, {}, &Line::width).width, 1 + static_cast<float>(lines.size() - 1) * lineSpacing};
}

} // namespace

bool TextLayout::Update(const std::string& newText, const TextStyle& newStyle, const Rect& newBox) {
    if (text == newText && style == newStyle && box == newBox)
        return false;
    text = newText;
    style = newStyle;
    box = newBox;
    Set();
    return true;
}

void TextLayout::Set() {
    Font& font = Font::Get(style.font);
    const std::vector<RichCharacter> characters = ParseRichText(text);

    std::vector<Line> lines;
    for (fontSize = style.fontSize;; fontSize *= ShrinkStep) {
        lines = BreakLines(characters, style.wrap ? box.Width() / fontSize : std::numeric_limits<float>::max(), font);
        size = Extent(lines, style.lineSpacing) * fontSize;
        const bool fits = size.x <= box.Width() && size.y <= box.Height();
        // Stops before a step would reach a third: from 36, the last size tried is about 12.26, as
        // the next would be 11.65.
        if (fits || !style.shrinkToFit || fontSize * ShrinkStep <= style.fontSize * SmallestShare)
            break;
    }
    lineCount = static_cast<int>(lines.size());

    // Capitals are centred in their line's em: that is what the eye takes for the middle of a label.
    const float top = box.min.y + (box.Height() - size.y) * style.alignment.y + size.y;
    // With capitals 0.7 em high and a size of 10, the baseline lies 8.5 below the top, leaving 1.5
    // above and below them.
    float baseline = top - fontSize * (1 + font.CapHeight()) / 2;
    glyphs.clear();
    for (const Line& line : lines) {
        float x = box.min.x + (box.Width() - line.width * fontSize) * style.alignment.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Blanks get no glyph but still move the pen.
            if (characters[i].code > U' ')
                glyphs.push_back({characters[i], {x, baseline}});
            x += font.Advance(characters[i].code) * fontSize;
        }
        baseline -= style.lineSpacing * fontSize;
    }
}

} // namespace gloomers
