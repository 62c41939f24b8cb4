#pragma once

#include "match/data/nrbf/Format.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gloomers::nrbf {

struct Null {};

struct Reference {
    std::int32_t id = 0;
};

using Value = std::variant<Null, bool, std::int32_t, Reference>;

struct Member {
    std::string name;
    /// Set when the value stands bare in the stream; otherwise the value is a record of its own.
    std::optional<PrimitiveType> primitive;
};

struct Class {
    std::string name;
    std::vector<Member> members;
};

struct Instance {
    std::shared_ptr<const Class> type;
    std::vector<Value> values; ///< One for each member of `type`.

    /// `Null` for a member that the stream does not hold.
    Value Get(std::string_view member) const;
};

/// Null slots are not stored: a few bytes can declare millions of them.
struct Array {
    std::size_t length = 0;
    std::map<std::size_t, Value> slots;
};

/// The objects of one stream, by id.
struct Graph {
    std::int32_t rootId = 0;
    std::map<std::int32_t, std::variant<Instance, Array>> objects;

    /// These throw `FormatError` unless the value refers to an object of that kind.
    const Instance& InstanceAt(const Value& value) const;
    const Array& ArrayAt(const Value& value) const;
};

/// Gives the members of a class that the caller expects, or null for any other class.
using ClassLookup = std::function<const std::vector<Member>*(std::string_view className)>;

/// Reads a whole stream. Memory stays in proportion to the input. Throws `FormatError`.
Graph ReadGraph(std::span<const std::uint8_t> bytes, const ClassLookup& knownClasses);

} // namespace gloomers::nrbf
