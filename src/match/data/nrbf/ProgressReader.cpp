/*
 * Turns the bytes of a progress record into a `PlayerModel`. `ReadGraph` first parses the whole
 * stream, with `KnownMembers` telling it which classes may occur; the model is then filled from
 * the graph, plain fields through the schema and the two lists by following references. Values are
 * copied out, so the model does not depend on the graph. Any mismatch of class, type or size
 * throws `FormatError`, and no partly filled model is returned.
 */
#include "match/data/nrbf/Graph.h"
#include "match/data/nrbf/ProgressCodec.h"
#include "match/data/nrbf/ProgressSchema.h"

#include <fmt/format.h>

namespace gloomers::nrbf {
namespace {

using Root = Schema<PlayerModel>;

// The names in `lists` get no primitive type, because a list's value is a record of its own. They
// are passed in separately, as the schema's `Fields` do not include them.
template <class Record>
std::vector<Member> MembersOf(std::initializer_list<std::string_view> lists = {}) {
    std::vector<Member> members;
    for (const std::string_view list : lists)
        members.push_back({std::string(list), std::nullopt});
    for (const auto& field : Schema<Record>::Fields)
        members.push_back({std::string(field.name), field.Type()});
    return members;
}

// The descriptions are static, so the returned pointers stay valid after the call. Lists are
// matched by the start of their name, so lists of maps and of guns share one description.
const std::vector<Member>* KnownMembers(std::string_view className) {
    static const auto root = MembersOf<PlayerModel>({Root::MapList, Root::GunList});
    static const auto map = MembersOf<PlayerMapData>();
    static const auto gun = MembersOf<GunModel>();
    static const std::vector<Member> list{{std::string(ListItems), std::nullopt},
                                          {std::string(ListSize), PrimitiveType::Int32},
                                          {std::string(ListVersion), PrimitiveType::Int32}};
    if (className == Root::Name)
        return &root;
    if (className == Schema<PlayerMapData>::Name)
        return &map;
    if (className == Schema<GunModel>::Name)
        return &gun;
    return className.starts_with(ListClass) ? &list : nullptr;
}

/// Leaves `target` alone when the stream lacks the member.
template <class T>
void ReadMember(const Instance& instance, std::string_view name, T& target) {
    const Value value = instance.Get(name);
    if (const T* stored = std::get_if<T>(&value))
        target = *stored;
    else if (!std::holds_alternative<Null>(value))
        throw FormatError(fmt::format("the member {} has the wrong type", name));
}

// The name check catches a reference to the wrong class, such as a gun standing in the list of
// maps. Fields that the stream lacks keep the values of a default `Record`.
template <class Record>
Record ReadRecord(const Instance& instance) {
    if (instance.type->name != Schema<Record>::Name)
        throw FormatError(fmt::format("expected an object of class {}", Schema<Record>::Name));
    Record record;
    // The visit gives the pointer to member its real type, which decides whether `ReadMember`
    // looks for a bool or an integer.
    for (const auto& field : Schema<Record>::Fields)
        std::visit([&](auto member) { ReadMember(instance, field.name, record.*member); }, field.member);
    return record;
}

// A list object holds an array and a size, and the array may be longer than the size. With an
// array of 4 and a size of 3, whatever stands in slot 3 is ignored. A missing list gives an empty
// result.
template <class Record>
std::vector<Record> ReadList(const Graph& graph, const Value& value) {
    if (std::holds_alternative<Null>(value))
        return {};
    const Instance& list = graph.InstanceAt(value);
    const Array& items = graph.ArrayAt(list.Get(ListItems));
    // Starts at -1 so that a list without a size is refused below, not taken as empty.
    int size = -1;
    ReadMember(list, ListSize, size);
    if (size < 0 || static_cast<std::size_t>(size) > items.length)
        throw FormatError("a list's size does not fit its array");

    std::vector<Record> records;
    // The map runs in order of index, so the records keep their order. Null items are skipped, so
    // those behind them move up.
    for (const auto& [index, item] : items.slots)
        if (index < static_cast<std::size_t>(size) && !std::holds_alternative<Null>(item))
            records.push_back(ReadRecord<Record>(graph.InstanceAt(item)));
    return records;
}

} // namespace

PlayerModel ReadProgress(std::span<const std::uint8_t> bytes) {
    const Graph graph = ReadGraph(bytes, KnownMembers);
    // Refers into `graph`, which must outlive the calls below.
    const Instance& root = graph.InstanceAt(Reference{graph.rootId});
    auto model = ReadRecord<PlayerModel>(root);
    model.playerMapdata = ReadList<PlayerMapData>(graph, root.Get(Root::MapList));
    model.unlockedGun = ReadList<GunModel>(graph, root.Get(Root::GunList));
    return model;
}

} // namespace gloomers::nrbf
