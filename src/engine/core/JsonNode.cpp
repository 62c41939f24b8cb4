/*
 * Parses JSON text into a document and gives typed, checked access to it. TreeBuilder receives the
 * parser's events and fills the document in place. A JsonNode then pairs shared ownership of that
 * document with the address of one value in it, so nodes are cheap to copy and keep the whole tree
 * alive. The As functions check the type before they convert. Failures end in an AssetError that
 * names the source, and Fail adds the path by searching the tree for the node's address.
 */
#include "engine/core/JsonNode.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace gloomers {

using Json = nlohmann::ordered_json;

struct JsonNode::Document { // NOLINT(bugprone-exception-escape): the json library's moves are noexcept
    std::string source;
    Json root;
};

namespace {

// Limits the recursion of PathTo as well, since no tree is built deeper than this.
constexpr int DeepestNesting = 64;

/// The way from `node` down to `target`. Searched only when something fails, so that reading carries no paths.
std::optional<std::string> PathTo(const Json& node, const Json* target) {
    // Compared by address, because equal values may occur in many places. The root itself has an
    // empty path, which differs from not being found.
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
    // The length has to match exactly; a longer list is refused, not cut.
    if (!node.IsArray() || node.Size() != Count)
        node.Fail(fmt::format("expected {} numbers", Count));
    glm::vec<Count, float> numbers;
    for (int i = 0; i < Count; ++i)
        numbers[i] = node[static_cast<std::size_t>(i)].As<float>();
    return numbers;
}

/// Builds the document from the parser's events, in time linear in its size. The library's own builder with a depth
/// callback rescans a container after each of its members, and an ordered object finds each new key by a linear
/// search; this one appends, and indexes the keys of large objects to keep the library's rule for a repeated key
/// (the first place, the last value).
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    TreeBuilder(Json& root, const std::string& source) : root(root), source(source) {}

    bool null() override { return Place(nullptr); }
    bool boolean(bool value) override { return Place(value); }
    bool number_integer(number_integer_t value) override { return Place(value); }
    bool number_unsigned(number_unsigned_t value) override { return Place(value); }
    bool number_float(number_float_t value, const string_t&) override { return Place(value); }
    bool string(string_t& value) override { return Place(std::move(value)); }
    bool binary(binary_t& value) override { return Place(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& key) override {
        Level& level = open.back();
        auto& members = level.node->get_ref<Json::object_t&>();
        // The index is built when a key arrives at an object that already has 16 members. It holds
        // positions, not addresses, because the members move when their storage grows.
        if (level.keys.empty() && members.size() >= IndexFrom)
            for (std::size_t i = 0; i < members.size(); ++i)
                level.keys.emplace(std::next(members.begin(), static_cast<std::ptrdiff_t>(i))->first, i);
        std::optional<std::size_t> earlier;
        if (!level.keys.empty()) {
            if (const auto found = level.keys.find(key); found != level.keys.end())
                earlier = found->second;
        } else if (const auto found = std::ranges::find(members, key, &Json::object_t::value_type::first);
                   found != members.end()) {
            earlier = static_cast<std::size_t>(found - members.begin());
        }
        if (!earlier) {
            earlier = members.size();
            // From the 17th member on, each new key joins the index. It is copied here before it
            // is moved into the members below.
            if (members.size() + 1 > IndexFrom)
                level.keys.emplace(key, members.size());
            members.emplace_back(std::move(key), nullptr);
        }
        // A repeated key points back to its first place, so {"a":1,"b":2,"a":3} ends as a = 3, b =
        // 2.
        member = &std::next(members.begin(), static_cast<std::ptrdiff_t>(*earlier))->second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view message = error.what(); // "[json.exception...] what is wrong"
        // Drops the library's tag but keeps the space after it, which separates the source from
        // the message. If there were no bracket, npos + 1 wraps to 0 and the whole message stays.
        throw AssetError(fmt::format("{}:{}", source, Excerpt(message.substr(message.find(']') + 1), 160)));
    }

private:
    /// Objects with more keys than this find repeated keys through an index.
    static constexpr std::size_t IndexFrom = 16;

    // One container that is still open. The index stays empty for arrays and small objects.
    struct Level {
        Json* node;
        std::unordered_map<std::string, std::size_t> keys;
    };

    template <class Value>
    Json* Put(Value&& value) {
        // With nothing open, the value is the document's root. Otherwise it is appended to the
        // innermost array, or goes to the place that key() has just prepared.
        if (open.empty()) {
            root = std::forward<Value>(value);
            return &root;
        }
        Json& container = *open.back().node;
        if (container.is_array()) {
            container.get_ref<Json::array_t&>().emplace_back(std::forward<Value>(value));
            return &container.back();
        }
        *member = std::forward<Value>(value);
        return member;
    }

    template <class Value>
    bool Place(Value&& value) {
        Put(std::forward<Value>(value));
        return true;
    }

    bool Open(Json empty) {
        // 64 containers may be open at once; the 65th is refused.
        if (open.size() >= DeepestNesting)
            throw AssetError(fmt::format("{}: nested too deeply", source));
        // Nothing is added to the parent while this container is open, so the address holds until it closes.
        open.push_back({Put(std::move(empty)), {}});
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    Json& root;
    const std::string& source;
    std::vector<Level> open;
    Json* member = nullptr; ///< Where the value of the last key goes.
};

} // namespace

JsonNode JsonNode::Parse(std::string_view text, std::string source) {
    auto document = std::make_shared<Document>();
    document->source = std::move(source);
    TreeBuilder builder(document->root, document->source);
    // The result needs no check, because the builder's handlers return true or throw.
    Json::sax_parse(text, &builder);
    return {document, document->root};
}

JsonNode JsonNode::operator[](std::string_view key) const {
    // A member that is null counts as missing, as it does in Find.
    if (auto member = Find(key))
        return *std::move(member);
    Fail(fmt::format("\"{}\" is missing", key));
}

JsonNode JsonNode::operator[](std::size_t index) const {
    // Testing for a list first matters, because the library also gives a size to values that are
    // not lists.
    if (!IsArray() || index >= Size())
        Fail(fmt::format("expected a list of at least {}", index + 1));
    return {document, (*value)[index]};
}

std::optional<JsonNode> JsonNode::Find(std::string_view key) const {
    if (!IsObject())
        Fail("expected an object");
    const auto member = value->find(key);
    // Treating null as absent lets a field be written as null and still take its default.
    if (member == value->end() || member->is_null())
        return std::nullopt;
    return JsonNode{document, *member};
}

std::vector<JsonNode> JsonNode::Items() const {
    if (!IsArray())
        Fail("expected a list");
    std::vector<JsonNode> items;
    items.reserve(Size());
    // Null items are kept, unlike null members in Find, so positions match the list in the text.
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
    // Goes through Members, which includes nulls, so an unknown key is refused even if its value
    // is null. The member reports the failure, so the path ends in the unknown key.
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
    // 2.0 is accepted and 2.5 is not, since cutting it to 2 changes the value.
    if (whole != number)
        Fail("expected a whole number of 32 bits");
    return whole;
}

template <>
float JsonNode::As() const {
    const auto number = As<double>();
    // Checked before the cast, because converting a double outside the range of float is
    // undefined.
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
        // Three numbers are opaque. Any other length is read as four, so a wrong one fails with
        // the message for four numbers.
        const Vec4 channels = Size() == 3 ? Vec4{As<Vec3>(), 1} : As<Vec4>();
        return {channels.r, channels.g, channels.b, channels.a};
    }
    if (const auto color = IsString() ? Color::Parse(As<std::string>()) : std::nullopt)
        return *color;
    Fail("expected a colour such as \"#ff8800\"");
}

std::string Excerpt(std::string_view text, std::size_t most) {
    if (text.size() <= most)
        return std::string(text);
    std::size_t end = most;
    // In UTF-8 the bytes after a character's first have 10 as their top bits. If the first byte to
    // be cut is one of these, the cut moves back to where the character starts. The note on the
    // size comes on top of the limit.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U)
        --end; // Never half a character.
    return fmt::format("{}... ({} bytes)", text.substr(0, end), text.size());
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
    // The library counts the members of an object, and gives 1 for a plain value and 0 for null.
    return value->size();
}

void JsonNode::Fail(std::string_view problem) const {
    std::string path = Excerpt(PathTo(document->root, value).value_or(""), 160);
    if (path.starts_with('.'))
        path.erase(0, 1);
    // Gives, for example, "source: layers[0].gain: expected 0 to 1000". At the root the path and
    // its colon are left out.
    throw AssetError(fmt::format("{}: {}{}{}", document->source, path, path.empty() ? "" : ": ", problem));
}

} // namespace gloomers
