#include "engine/core/JsonNode.h"

#include <gmock/gmock.h>

namespace gloomers {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(CoreJson, ErrorsNameTheFileAndTheField) {
    const auto gun =
        JsonNode::Parse(R"({"guns": [{"damage": "x", "price": 3e10, "at": [1, 2]}]})", "a.json")["guns"][0];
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

TEST(CoreJson, ReadsColoursInEveryForm) {
    const auto colors = JsonNode::Parse(R"(["#f80", "#ff8800", "#ff880000", [1, 0, 0], "red"])", "").AsList<Color>();
    const Color orange = Color::Hex(0xFF8800);
    EXPECT_THAT(colors, testing::ElementsAre(orange, orange, orange.WithAlpha(0), Colors::Red, Colors::Red));
}

} // namespace
} // namespace gloomers
