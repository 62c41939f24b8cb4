#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gloomers {

/// A data file that is missing or wrong. The message names the file and the field.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// At most about `most` bytes of `text`, which comes from outside, for a log line or an error: a damaged file may hold
/// megabytes on one line.
std::string Excerpt(std::string_view text, std::size_t most = 80);

/// A place in a JSON document, read with checks: anything missing or of the wrong form throws an AssetError such as
/// "data/guns.json: guns[3].damage: expected a number". A node keeps its document alive.
class JsonNode {
public:
    /// `source` names the document in errors.
    static JsonNode Parse(std::string_view text, std::string source);

    /// A member that must be there.
    JsonNode operator[](std::string_view key) const;
    JsonNode operator[](std::size_t index) const;
    /// A member that may be absent or null.
    std::optional<JsonNode> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }
    std::vector<JsonNode> Items() const;
    /// In the file's order.
    std::vector<std::pair<std::string, JsonNode>> Members() const;
    /// Rejects any other member, which is most likely a typing error.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// T is bool, int, float, double, std::string, Vec2, Vec3, Vec4 (arrays of numbers) or Color ("#RRGGBB" or an
    /// array).
    template <class T>
    T As() const;

    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].As<T>();
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto member = Find(key);
        return member ? member->As<T>() : fallback;
    }
    /// Overwrites `field` if the member is there, so that defaults can stay with the fields.
    template <class T>
    void Read(std::string_view key, T& field) const {
        field = Get<T>(key, field);
    }
    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> list;
        for (const JsonNode& item : Items())
            list.push_back(item.As<T>());
        return list;
    }
    /// The value that this text stands for among `choices`.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const;

    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsBool() const;
    /// The number of items or members.
    std::size_t Size() const;
    const nlohmann::ordered_json& Raw() const { return *value; }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    JsonNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value)
        : document(std::move(document)), value(&value) {}

    std::shared_ptr<const Document> document;
    const nlohmann::ordered_json* value;
};

template <>
bool JsonNode::As() const;
template <>
int JsonNode::As() const;
template <>
float JsonNode::As() const;
template <>
double JsonNode::As() const;
template <>
std::string JsonNode::As() const;
template <>
Vec2 JsonNode::As() const;
template <>
Vec3 JsonNode::As() const;
template <>
Vec4 JsonNode::As() const;
template <>
Color JsonNode::As() const;

template <class T>
T JsonNode::OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const auto text = As<std::string>();
    std::string names;
    for (const auto& [name, choice] : choices) {
        if (name == text)
            return choice;
        names.append(names.empty() ? "" : ", ").append(name);
    }
    Fail("expected one of " + names);
}

} // namespace gloomers
