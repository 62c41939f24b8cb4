/*
 * Checks how JSON text is parsed and read through nodes: the wording and length of errors, the
 * order of keys, and the forms a colour may take. Failures in parsing and in reading both arrive
 * as AssetError.
 */
#include "engine/core/JsonNode.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace gloomers {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(CoreJson, ErrorsNameTheFileAndTheField) {
    // The root is a temporary, so a node taken out of it has to stay readable after the root is
    // gone.
    const auto gun =
        JsonNode::Parse(R"({"guns": [{"damage": "x", "price": 3e10, "at": [1, 2]}]})", "a.json")["guns"][0];
    // The price 3e10 has no fraction but is beyond the range of int, so it is refused, and the
    // default of 0 doesn't hide that.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { gun.Get<float>("damage"); }, "a.json: guns[0].damage: expected a number"},
        {[&] { gun.Get("price", 0); }, "guns[0].price: expected a whole number"},
        {[&] { gun.Get<Vec3>("at"); }, "guns[0].at: expected 3 numbers"},
        {[&] { gun.Get<Color>("damage"); }, "expected a colour"},
        {[&] { gun["name"]; }, "guns[0]: \"name\" is missing"},
        {[&] {
             gun.AllowOnly({"damage", "at"});
         },
         "guns[0].price: unknown field"},
        {[] { JsonNode::Parse("{\n,", "b.json"); }, "b.json: parse error at line 2"},
        {[] { JsonNode::Parse(std::string(100000, '['), "c.json"); }, "c.json: nested too deeply"},
    };
    for (const auto& [read, message] : cases)
        EXPECT_THAT(read, ThrowsMessage<AssetError>(HasSubstr(message)));
}

TEST(CoreJson, KeepsTheOrderOfKeysAndTheLastValueOfARepeatedOne) {
    // Past sixteen keys an object finds repeats through an index, below by a search: both must agree.
    std::string text = "{";
    for (int i = 0; i < 40; ++i)
        text += fmt::format(R"("k{}": {},)", i, i);
    // The repeats add no members: 40 keys and "deep" make 41. A repeat keeps its first place and
    // takes the new value. The 63 lists inside the object make 64 levels, which must still parse.
    text += R"("k3": 99, "k30": 77, "deep": )" + std::string(63, '[') + std::string(63, ']') + "}";
    const auto members = JsonNode::Parse(text, "").Members();
    ASSERT_EQ(members.size(), 41);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(members[i].first, fmt::format("k{}", i));
    EXPECT_EQ(members[3].second.As<int>(), 99);
    EXPECT_EQ(members[30].second.As<int>(), 77);
}

TEST(CoreJson, ErrorsQuoteOnlyABoundedPartOfTheText) {
    const std::string huge(1 << 20, 'a');
    // The first text is a string that never closes, so parsing fails. The second parses, and the
    // failure comes from reading "y" as an int, where the path to the field contains the key of a
    // million letters.
    for (const std::string& text : {"\"" + huge, "{\"" + huge + "\": [1, 2, {\"x\": \"y\"}]}"}) {
        try {
            const auto node = JsonNode::Parse(text, "big.json");
            node.Members().front().second[2].Get<int>("x");
            // Reached only if nothing threw.
            ADD_FAILURE() << "read";
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), HasSubstr("big.json"));
            EXPECT_LT(std::string_view(error.what()).size(), 400);
        }
    }
}

TEST(CoreJson, ReadsColoursInEveryForm) {
    // In the short form each digit counts twice, so #f80 is #ff8800. A fourth pair is the alpha,
    // and a list of three numbers leaves the colour opaque.
    const auto colors = JsonNode::Parse(R"(["#f80", "#ff8800", "#ff880000", [1, 0, 0], "red"])", "").AsList<Color>();
    const Color orange = Color::Hex(0xFF8800);
    EXPECT_THAT(colors, testing::ElementsAre(orange, orange, orange.WithAlpha(0), Colors::Red, Colors::Red));
}

} // namespace
} // namespace gloomers
