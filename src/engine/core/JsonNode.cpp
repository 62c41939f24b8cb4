#include "engine/core/JsonNode.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace gloomers {

using Json = nlohmann::ordered_json;

struct JsonNode::Document { // NOLINT(bugprone-exception-escape): the json library's moves are noexcept
    std::string source;
    Json root;
};

namespace {

constexpr int DeepestNesting = 64;

/// The way from `node` down to `target`. Searched only when something fails, so that reading carries no paths.
std::optional<std::string> PathTo(const Json& node, const Json* target) {
    if (&node == target)
        return "";
    if (!node.is_structured())
        return std::nullopt;
    for (const auto& item : node.items())
        if (const auto rest = PathTo(item.value(), target))
            return (node.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
    return std::nullopt;
}

template <int Count>
glm::vec<Count, float> ReadNumbers(const JsonNode& node) {
    if (!node.IsArray() || node.Size() != Count)
        node.Fail(fmt::format("expected {} numbers", Count));
    glm::vec<Count, float> numbers;
    for (int i = 0; i < Count; ++i)
        numbers[i] = node[static_cast<std::size_t>(i)].As<float>();
    return numbers;
}

} // namespace

JsonNode JsonNode::Parse(std::string_view text, std::string source) {
    auto document = std::make_shared<Document>();
    document->source = std::move(source);
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > DeepestNesting)
            throw AssetError(fmt::format("{}: nested too deeply", document->source));
        return true;
    };
    try {
        document->root = Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what(); // "[json.exception...] what is wrong"
        throw AssetError(fmt::format("{}:{}", document->source, message.substr(message.find(']') + 1)));
    }
    return {document, document->root};
}

JsonNode JsonNode::operator[](std::string_view key) const {
    if (auto member = Find(key))
        return *std::move(member);
    Fail(fmt::format("\"{}\" is missing", key));
}

JsonNode JsonNode::operator[](std::size_t index) const {
    if (!IsArray() || index >= Size())
        Fail(fmt::format("expected a list of at least {}", index + 1));
    return {document, (*value)[index]};
}

std::optional<JsonNode> JsonNode::Find(std::string_view key) const {
    if (!IsObject())
        Fail("expected an object");
    const auto member = value->find(key);
    if (member == value->end() || member->is_null())
        return std::nullopt;
    return JsonNode{document, *member};
}

std::vector<JsonNode> JsonNode::Items() const {
    if (!IsArray())
        Fail("expected a list");
    std::vector<JsonNode> items;
    items.reserve(Size());
    for (const Json& item : *value)
        items.push_back({document, item});
    return items;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    if (!IsObject())
        Fail("expected an object");
    std::vector<std::pair<std::string, JsonNode>> members;
    for (const auto& member : value->items())
        members.emplace_back(member.key(), JsonNode{document, member.value()});
    return members;
}

void JsonNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : Members())
        if (std::ranges::find(keys, key) == keys.end())
            member.Fail("unknown field");
}

template <>
bool JsonNode::As() const {
    if (!IsBool())
        Fail("expected true or false");
    return value->get<bool>();
}

template <>
double JsonNode::As() const {
    if (!IsNumber())
        Fail("expected a number");
    return value->get<double>();
}

template <>
int JsonNode::As() const {
    const auto number = As<double>();
    const int whole = Math::TruncateToInt(number);
    if (whole != number)
        Fail("expected a whole number of 32 bits");
    return whole;
}

template <>
float JsonNode::As() const {
    const auto number = As<double>();
    if (std::abs(number) > std::numeric_limits<float>::max())
        Fail("the number is too large");
    return static_cast<float>(number);
}

template <>
std::string JsonNode::As() const {
    if (!IsString())
        Fail("expected a text");
    return value->get<std::string>();
}

template <>
Vec2 JsonNode::As() const {
    return ReadNumbers<2>(*this);
}

template <>
Vec3 JsonNode::As() const {
    return ReadNumbers<3>(*this);
}

template <>
Vec4 JsonNode::As() const {
    return ReadNumbers<4>(*this);
}

template <>
Color JsonNode::As() const {
    if (IsArray()) {
        const Vec4 channels = Size() == 3 ? Vec4{As<Vec3>(), 1} : As<Vec4>();
        return {channels.r, channels.g, channels.b, channels.a};
    }
    if (const auto color = IsString() ? Color::Parse(As<std::string>()) : std::nullopt)
        return *color;
    Fail("expected a colour such as \"#ff8800\"");
}

bool JsonNode::IsObject() const {
    return value->is_object();
}

bool JsonNode::IsArray() const {
    return value->is_array();
}

bool JsonNode::IsString() const {
    return value->is_string();
}

bool JsonNode::IsNumber() const {
    return value->is_number();
}

bool JsonNode::IsBool() const {
    return value->is_boolean();
}

std::size_t JsonNode::Size() const {
    return value->size();
}

void JsonNode::Fail(std::string_view problem) const {
    std::string path = PathTo(document->root, value).value_or("");
    if (path.starts_with('.'))
        path.erase(0, 1);
    throw AssetError(fmt::format("{}: {}{}{}", document->source, path, path.empty() ? "" : ": ", problem));
}

} // namespace gloomers
