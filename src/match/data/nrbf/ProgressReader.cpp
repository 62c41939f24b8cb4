#include <fmt/format.h>

#include "match/data/nrbf/Graph.h"
#include "match/data/nrbf/ProgressCodec.h"
#include "match/data/nrbf/ProgressSchema.h"

namespace gloomers::nrbf {
namespace {

using Root = Schema<PlayerModel>;

template <class Record>
std::vector<Member> MembersOf(std::initializer_list<std::string_view> lists = {}) {
    std::vector<Member> members;
    for (const std::string_view list : lists) {
        members.push_back({std::string(list), std::nullopt});
    }
    for (const auto& field : Schema<Record>::kFields) {
        members.push_back({std::string(field.name), field.Type()});
    }
    return members;
}

const std::vector<Member>* KnownMembers(std::string_view className) {
    static const auto root = MembersOf<PlayerModel>({Root::kMapList, Root::kGunList});
    static const auto map = MembersOf<PlayerMapData>();
    static const auto gun = MembersOf<GunModel>();
    static const std::vector<Member> list{{std::string(kListItems), std::nullopt},
                                          {std::string(kListSize), PrimitiveType::Int32},
                                          {std::string(kListVersion), PrimitiveType::Int32}};
    if (className == Root::kName) {
        return &root;
    }
    if (className == Schema<PlayerMapData>::kName) {
        return &map;
    }
    if (className == Schema<GunModel>::kName) {
        return &gun;
    }
    return className.starts_with(kListClass) ? &list : nullptr;
}

/// Leaves `target` alone when the stream lacks the member.
template <class T>
void ReadMember(const Instance& instance, std::string_view name, T& target) {
    const Value value = instance.Get(name);
    if (const T* stored = std::get_if<T>(&value)) {
        target = *stored;
    } else if (!std::holds_alternative<Null>(value)) {
        throw FormatError(fmt::format("the member {} has the wrong type", name));
    }
}

template <class Record>
Record ReadRecord(const Instance& instance) {
    if (instance.type->name != Schema<Record>::kName) {
        throw FormatError(fmt::format("expected an object of class {}", Schema<Record>::kName));
    }
    Record record;
    for (const auto& field : Schema<Record>::kFields) {
        std::visit([&](auto member) { ReadMember(instance, field.name, record.*member); }, field.member);
    }
    return record;
}

template <class Record>
std::vector<Record> ReadList(const Graph& graph, const Value& value) {
    if (std::holds_alternative<Null>(value)) {
        return {};
    }
    const Instance& list = graph.InstanceAt(value);
    const Array& items = graph.ArrayAt(list.Get(kListItems));
    int size = -1;
    ReadMember(list, kListSize, size);
    if (size < 0 || static_cast<std::size_t>(size) > items.length) {
        throw FormatError("a list's size does not fit its array");
    }

    std::vector<Record> records;
    for (const auto& [index, item] : items.slots) {
        if (index < static_cast<std::size_t>(size) && !std::holds_alternative<Null>(item)) {
            records.push_back(ReadRecord<Record>(graph.InstanceAt(item)));
        }
    }
    return records;
}

} // namespace

PlayerModel ReadProgress(std::span<const std::uint8_t> bytes) {
    const Graph graph = ReadGraph(bytes, KnownMembers);
    const Instance& root = graph.InstanceAt(Reference{graph.rootId});
    auto model = ReadRecord<PlayerModel>(root);
    model.playerMapdata = ReadList<PlayerMapData>(graph, root.Get(Root::kMapList));
    model.unlockedGun = ReadList<GunModel>(graph, root.Get(Root::kGunList));
    return model;
}

} // namespace gloomers::nrbf
