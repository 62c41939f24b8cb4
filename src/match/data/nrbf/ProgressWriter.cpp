/*
 * Turns a `PlayerModel` into a .NET binary formatter stream: a header and the library, the root
 * object, then each list with its backing array and items, and an end mark. Objects get their ids
 * from one counter and are referred to by id before their own record appears, so ids must be
 * handed out in the order in which the records are later written. The schema tables drive names,
 * kinds and values alike, which keeps the three in step.
 */
#include "match/data/nrbf/Bytes.h"
#include "match/data/nrbf/ProgressCodec.h"
#include "match/data/nrbf/ProgressSchema.h"

#include <fmt/format.h>

namespace gloomers::nrbf {
namespace {

// Used both for the library record and inside the list class names, so the two spell the assembly
// alike.
constexpr std::string_view LibraryName = "Gloomers, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::int32_t NoHeaders = -1;
constexpr std::int32_t RootId = 1;
constexpr std::int32_t LibraryId = 2;

template <class Record>
std::string ListClassOf() {
    return fmt::format("{}[[{}, {}]]", ListClass, Schema<Record>::Name, LibraryName);
}

/// Writes every object at the top level and joins them by forward references.
class ProgressWriter {
public:
    std::vector<std::uint8_t> Write(const PlayerModel& model) {
        WriteHeader();
        // Both list ids are reserved before the root is written, because the root refers to them.
        // With two maps the ids run: map list 3, gun list 4, map array 5, maps 6 and 7, gun array
        // 8, guns from 9.
        const std::int32_t mapListId = nextId++;
        const std::int32_t gunListId = nextId++;
        DescribeRoot();
        // The root's member values follow its description directly and in the described order: the
        // two lists, then the fields.
        WriteReference(mapListId);
        WriteReference(gunListId);
        WriteFields(model);
        WriteList(mapListId, model.playerMapdata);
        WriteList(gunListId, model.unlockedGun);
        out.Tag(RecordType::MessageEnd);
        return out.Finish();
    }

private:
    void WriteHeader() {
        out.Tag(RecordType::StreamHeader);
        for (const std::int32_t value : {RootId, NoHeaders, MajorVersion, MinorVersion})
            out.Int32(value);
        out.Tag(RecordType::BinaryLibrary);
        out.Int32(LibraryId);
        out.Text(LibraryName);
    }

    void DescribeRoot() {
        using Root = Schema<PlayerModel>;
        Describe<PlayerModel>(
            RootId, {{Root::MapList, ListClassOf<PlayerMapData>()}, {Root::GunList, ListClassOf<GunModel>()}});
    }

    // A member that holds a list. It needs a class name where a primitive needs only a type tag.
    struct ListMember {
        std::string_view name;
        std::string className;
    };

    /// Opens a class record: its names, then its members' kinds, then the details of those kinds.
    template <class Record>
    void Describe(std::int32_t id, const std::vector<ListMember>& lists = {}) {
        const auto& fields = Schema<Record>::Fields;
        out.Tag(RecordType::ClassWithMembersAndTypes);
        out.Int32(id);
        out.Text(Schema<Record>::Name);
        out.Int32(static_cast<std::int32_t>(lists.size() + fields.size()));
        for (const ListMember& list : lists)
            out.Text(list.name);
        for (const auto& field : fields)
            out.Text(field.name);
        // For the root this writes two SystemClass tags and ten Primitive tags. The details after
        // them keep that order: two class names, then ten primitive types.
        for (std::size_t i = 0; i < lists.size() + fields.size(); ++i)
            out.Tag(i < lists.size() ? BinaryType::SystemClass : BinaryType::Primitive);
        for (const ListMember& list : lists)
            out.Text(list.className);
        for (const auto& field : fields)
            out.Tag(field.Type());
        out.Int32(LibraryId);
    }

    template <class Record>
    void WriteFields(const Record& record) {
        // The values carry no tags of their own, as `Describe` has already given their kinds. A
        // reader can tell them apart only by their order.
        for (const auto& field : Schema<Record>::Fields)
            std::visit([&](auto member) { WritePrimitive(record.*member); }, field.member);
    }

    // The visited member's type selects the overload: a bool takes one byte, an int goes out as an
    // Int32.
    void WritePrimitive(bool value) { out.Byte(value ? 1 : 0); }
    void WritePrimitive(int value) { out.Int32(value); }

    void WriteReference(std::int32_t id) {
        out.Tag(RecordType::MemberReference);
        out.Int32(id);
    }

    template <class Record>
    void WriteList(std::int32_t id, const std::vector<Record>& items) {
        const std::int32_t arrayId = nextId++;
        // A system class record names no library for the class itself. The `LibraryId` further
        // down belongs to the element type of `_items`.
        out.Tag(RecordType::SystemClassWithMembersAndTypes);
        out.Int32(id);
        out.Text(ListClassOf<Record>());
        const std::array members{ListItems, ListSize, ListVersion};
        out.Int32(members.size());
        for (const std::string_view member : members)
            out.Text(member);
        for (const BinaryType type : {BinaryType::Class, BinaryType::Primitive, BinaryType::Primitive})
            out.Tag(type);
        out.Text(fmt::format("{}[]", Schema<Record>::Name));
        out.Int32(LibraryId);
        out.Tag(PrimitiveType::Int32);
        out.Tag(PrimitiveType::Int32);

        // The three values in the order of `members`: the array by reference, the size, and a
        // version of 0. The array is written at exactly the list's size, so no spare capacity is
        // stored.
        WriteReference(arrayId);
        out.Int32(static_cast<std::int32_t>(items.size()));
        out.Int32(0);
        WriteArray(arrayId, items);
    }

    template <class Record>
    void WriteArray(std::int32_t id, const std::vector<Record>& items) {
        out.Tag(RecordType::BinaryArray);
        out.Int32(id);
        out.Tag(ArrayShape::Single);
        // One dimension, then its length. For an empty list the length is 0, and neither
        // references nor item records follow.
        out.Int32(1);
        out.Int32(static_cast<std::int32_t>(items.size()));
        out.Tag(BinaryType::Class);
        out.Text(Schema<Record>::Name);
        out.Int32(LibraryId);

        // All references come first and the item records after them, so the ids are counted
        // through twice from the same start. With three items and `firstId` 6, the references are
        // 6, 7, 8 and the records repeat 6, 7, 8.
        const std::int32_t firstId = nextId;
        for (std::size_t i = 0; i < items.size(); ++i)
            WriteReference(nextId++);
        std::int32_t itemId = firstId;
        for (const Record& item : items) {
            // Only the first item describes its class. Each later one gives its own id and then
            // `firstId`, whose description it reuses.
            if (itemId == firstId) {
                Describe<Record>(itemId);
            } else {
                out.Tag(RecordType::ClassWithId);
                out.Int32(itemId);
                out.Int32(firstId);
            }
            WriteFields(item);
            ++itemId;
        }
    }

    ByteWriter out;
    std::int32_t nextId = LibraryId + 1;
};

} // namespace

std::vector<std::uint8_t> WriteProgress(const PlayerModel& model) {
    // A new writer for each call, so the ids start again at 3 and no bytes are carried over.
    return ProgressWriter().Write(model);
}

} // namespace gloomers::nrbf
