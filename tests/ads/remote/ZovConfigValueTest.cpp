/*
 * Pins down how a configuration text is read as a boolean, a real or a whole number, and which
 * texts are refused with a ConfigFormatError. Numbers beyond the range of their type are not
 * refused but moved to a limit, zero or infinity.
 */
#include "ads/remote/ZovConfigValue.h"

#include <gmock/gmock.h>

#include <limits>

namespace gloomers {
namespace {

ZovConfigValue Value(const char* text) {
    return {text, "key"};
}

TEST(AdsConfigValue, ReadsBooleans) {
    // Case does not matter, and a single newline at the end is accepted.
    for (const char* text : {"TRUE", "Yes", "on", "1", "t", "y\n"})
        EXPECT_TRUE(Value(text).BooleanValue()) << text;
    // An empty text is false here, although the number readers refuse it.
    for (const char* text : {"", "OFF", "n", "0", "False", "no\n"})
        EXPECT_FALSE(Value(text).BooleanValue()) << text;
    // A leading space or a second newline is already too much.
    for (const char* text : {"2", " true", "on\n\n"})
        EXPECT_THROW(Value(text).BooleanValue(), ConfigFormatError) << text;
    EXPECT_THAT([] { Value("enabled").BooleanValue(); },
                testing::ThrowsMessage<ConfigFormatError>("ConfigValue 'enabled' is not a boolean value"));
}

TEST(AdsConfigValue, ReadsReals) {
    // Outer spaces, a plus sign and thousands commas are allowed. A number too small becomes 0 and
    // one too large becomes infinity.
    const std::pair<const char*, double> cases[]{
        {"30.5", 30.5}, {" -2.5 ", -2.5}, {"+1,234.5", 1234.5},
        {".5e1", 5},    {"1e-999", 0},    {"-1e999", -std::numeric_limits<double>::infinity()}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(Value(text).DoubleValue(), number) << text;
    for (const char* text : {"", "-", ".", "ten", "1.5s", "--1", "0x10", "1.2,3", "nan", "1e"})
        EXPECT_THROW(Value(text).DoubleValue(), ConfigFormatError) << text;
    // Unlike the double reader, this one stops at the largest finite float.
    EXPECT_EQ(Value("1e300").FloatValue(), std::numeric_limits<float>::max());
    // A value that was never given a text reads as 0 instead of throwing.
    EXPECT_EQ(ZovConfigValue().DoubleValue(), 0);
}

TEST(AdsConfigValue, ReadsWholeNumbers) {
    EXPECT_EQ(Value("-30").LongValue(), -30);
    EXPECT_EQ(Value("99999999999999999999").LongValue(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Value("-9223372036854775808").LongValue(), std::numeric_limits<std::int64_t>::min());
    // Whole numbers must be plain digits with an optional sign, so even 30.0 is refused.
    for (const char* text : {"", "30.0", "1e3", "--1"})
        EXPECT_THROW(Value(text).LongValue(), ConfigFormatError) << text;
}

} // namespace
} // namespace gloomers
