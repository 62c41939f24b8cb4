/*
 * Checks text in two stages: how tags and bytes become coloured characters, and how TextLayout
 * breaks, shrinks and aligns them within a box. One layout is updated repeatedly, each Update
 * replacing the lines and size of the last.
 */
#include "engine/ui/Placement.h"
#include "engine/ui/text/TextLayout.h"
#include "support/WorldFixture.h"

namespace gloomers {
namespace {

using UiText = WorldFixture;

/// The characters, each of them followed by 'R' or 'B' where a tag makes it red or blue.
std::u32string Describe(std::string_view text) {
    std::u32string described;
    for (const RichCharacter& character : ParseRichText(text)) {
        described += character.code;
        if (character.color)
            described += character.color->r > 0.5f ? U'R' : U'B';
    }
    return described;
}

TEST_F(UiText, ColourTagsNestAndAnythingElseIsText) {
    // A closing tag returns to the colour outside it, an unclosed one colours to the end, and a
    // stray one vanishes. Unknown or unfinished tags stay as text. A stray byte gives one '?', and
    // so do the two bytes of a cut sequence together.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"a<color=red>b<color=#0000ff>c</color>d</color>e", U"abRcBdRe"},
        {"a<color=red>unclosed", U"auRnRcRlRoRsReRdR"},
        {"a</color>b", U"ab"},
        {"1<2 <color=nonsense>x <color=red", U"1<2 <color=nonsense>x <color=red"},
        {"caf\xc3\xa9 \xff cut\xe2\x82", U"caf\u00e9 ? cut?"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_TRUE(Describe(text) == expected) << text;
}

TEST_F(UiText, WrappingAndShrinkingKeepTheTextInItsBox) {
    const Rect box{{0, 0}, {200, 60}};
    const std::string words = "the gloomers are coming";
    TextLayout layout;
    layout.Update(words, {.fontSize = 40}, box);
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_GT(layout.Size().x, 400);

    layout.Update(words, {.fontSize = 40, .wrap = true}, box);
    EXPECT_GE(layout.LineCount(), 3);
    EXPECT_LE(layout.Size().x, 200);

    layout.Update(words, {.fontSize = 40, .wrap = true, .shrinkToFit = true}, box);
    EXPECT_EQ(layout.LineCount(), 2);
    EXPECT_LE(layout.Size().y, 60);

    // A box of no width still gets one character to a line: 11 + 4 = 15, with the line break
    // adding none.
    layout.Update("Unbreakable\nword", {.fontSize = 40, .wrap = true}, {});
    EXPECT_EQ(layout.LineCount(), 15);
}

TEST_F(UiText, LinesAreAlignedOneByOne) {
    TextLayout layout;
    layout.Update("WW\nW", {.fontSize = 40, .alignment = Anchor::TopRight}, {{0, 0}, {500, 300}});
    ASSERT_EQ(layout.Glyphs().size(), 3u);
    EXPECT_NEAR(layout.Glyphs()[0].origin.x, 500 - layout.Size().x, 0.01f);
    // Glyph 1 ends the first line and glyph 2 is the whole second, so aligned right they share an
    // x. The break has no glyph.
    EXPECT_NEAR(layout.Glyphs()[1].origin.x, layout.Glyphs()[2].origin.x, 0.01f);
    EXPECT_NEAR(layout.Glyphs()[0].origin.y, 266, 4);
}

} // namespace
} // namespace gloomers
