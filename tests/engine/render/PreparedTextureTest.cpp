#include "engine/render/PreparedTexture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace gloomers {
namespace {

using PreparedTexture::Level;

TEST(PreparedTextureTest, IsPremultipliedWithEveryLevelDownToOnePixel) {
    // Five by three: red at half alpha, then plain white.
    Level straight{5, 3, {}};
    for (int i = 0; i < 15; ++i)
        straight.rgba.insert(straight.rgba.end(), i == 0 ? std::initializer_list<std::uint8_t>{255, 101, 0, 128}
                                                         : std::initializer_list<std::uint8_t>{255, 255, 255, 255});
    const std::vector<Level> levels = PreparedTexture::Prepare(straight);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_THAT(std::vector(levels[0].rgba.begin(), levels[0].rgba.begin() + 4), testing::ElementsAre(128, 51, 0, 128));
    EXPECT_EQ(levels[1].width, 2);
    EXPECT_EQ(levels[1].height, 1);
    EXPECT_EQ(levels[2].width, 1);
    EXPECT_EQ(levels[2].height, 1);
    EXPECT_EQ(levels[2].rgba.size(), 4u);
}

TEST(PreparedTextureTest, AnEvenLevelHalvesIntoTheRoundedMeanOfFourPixels) {
    const Level square{2, 2, {0, 10, 255, 1, 1, 11, 255, 2, 1, 11, 254, 2, 1, 11, 254, 2}};
    const Level half = PreparedTexture::HalfSize(square);
    EXPECT_EQ(half.width, 1);
    EXPECT_THAT(half.rgba, testing::ElementsAre(1, 11, 255, 2));

    // An odd side is sampled between the two nearest pixels, as the GPU samples it.
    Level row{5, 1, {}};
    for (const std::uint8_t grey : {0, 40, 80, 120, 200})
        row.rgba.insert(row.rgba.end(), 4, grey);
    EXPECT_THAT(PreparedTexture::HalfSize(row).rgba, testing::ElementsAre(30, 30, 30, 30, 140, 140, 140, 140));
}

TEST(PreparedTextureTest, DecodesWhatItEncodesAndRefusesAnythingElse) {
    Level straight{4, 2, std::vector<std::uint8_t>(32, 200)};
    const std::string bytes = PreparedTexture::Encode(PreparedTexture::Prepare(straight));
    const auto levels = PreparedTexture::Decode(bytes);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[1].width, 2);
    EXPECT_EQ(levels[1].height, 1);
    EXPECT_EQ(levels[2].rgba, reinterpret_cast<const std::uint8_t*>(bytes.data()) + bytes.size() - 4);

    const auto withHeader = [&](int field, std::uint32_t value) {
        std::string changed = bytes;
        std::memcpy(changed.data() + field * 4, &value, 4);
        return changed;
    };
    // Fewer levels than the size gives, with the bytes of those levels alone.
    std::vector<Level> twoLevels = PreparedTexture::Prepare(straight);
    twoLevels.pop_back();
    for (const std::string& bad :
         {std::string(), bytes.substr(0, 19), bytes.substr(0, bytes.size() - 1), bytes + "x", withHeader(0, 0x474e5089),
          withHeader(1, 2), withHeader(2, 0), withHeader(2, 1u << 31), withHeader(3, 70000), withHeader(4, 4),
          withHeader(4, 0), PreparedTexture::Encode(twoLevels)}) {
        SCOPED_TRACE(bad.size());
        EXPECT_THROW(PreparedTexture::Decode(bad), std::runtime_error);
    }
    EXPECT_THROW(PreparedTexture::Decode(bytes, 2), std::runtime_error) << "wider than the GPU takes";
}

TEST(PreparedTextureTest, NoneIsLargerThanTheGameDraws) {
    // A row of 8192 pixels: whole, and with every level, but wider than any picture drawn.
    const std::vector<Level> wide =
        PreparedTexture::Prepare({8192, 1, std::vector<std::uint8_t>(8192 * 4, 90)}, 1 << 30);
    ASSERT_EQ(wide.size(), 14u);
    EXPECT_THROW(PreparedTexture::Decode(PreparedTexture::Encode(wide)), std::runtime_error);

    // Made from such a picture, it keeps the levels that fit, each as it would be made from the one before.
    const std::vector<Level> fitted = PreparedTexture::Prepare({8192, 1, std::vector<std::uint8_t>(8192 * 4, 90)});
    ASSERT_EQ(fitted.size(), 13u);
    EXPECT_EQ(fitted[0].width, PreparedTexture::LargestSide);
    EXPECT_EQ(fitted[0].rgba, wide[1].rgba);
    EXPECT_EQ(PreparedTexture::Decode(PreparedTexture::Encode(fitted)).size(), 13u);
}

} // namespace
} // namespace gloomers
