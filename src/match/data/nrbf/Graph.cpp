/*
 * Parses a stream into a `Graph`: a flat map from object id to instance or array. `GraphReader`
 * walks the records recursively, stores each object under its id and leaves a `Reference` where it
 * stood, so nested and referenced objects look the same afterwards. A reference may name an object
 * that comes later in the stream, so its target is looked up only when `InstanceAt` or `ArrayAt`
 * is called on the finished graph. Class descriptions are kept during the read, because later
 * objects can name an earlier one in place of repeating it.
 */
#include "match/data/nrbf/Graph.h"

#include "match/data/nrbf/Bytes.h"

#include <fmt/format.h>

#include <algorithm>

namespace gloomers::nrbf {
namespace {

/// How deep records may be written inside one another. The progress record needs four levels.
constexpr int MaxNesting = 16;

// Good for one `Read`, which moves the graph out and leaves the input used up.
class GraphReader {
public:
    GraphReader(std::span<const std::uint8_t> bytes, const ClassLookup& knownClasses)
        : in(bytes), knownClasses(knownClasses) {}

    Graph Read() {
        ReadHeader();
        // Objects at the top level start at depth 0. A stream that stops without `MessageEnd`
        // throws when the next tag is read.
        for (RecordType type = NextRecordType(); type != RecordType::MessageEnd; type = NextRecordType())
            ReadObject(type, 0);
        return std::move(graph);
    }

private:
    void ReadHeader() {
        if (in.Tag<RecordType>() != RecordType::StreamHeader)
            throw FormatError("the stream has no header");
        graph.rootId = in.Int32();
        in.Int32(); // The id of the message headers, which only remote calls have.
        if (in.Int32() != MajorVersion || in.Int32() != MinorVersion)
            throw FormatError("the stream has an unknown version");
    }

    /// Passes over library records, which may stand before any other record.
    RecordType NextRecordType() {
        auto type = in.Tag<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = in.Tag<RecordType>()) {
            in.Int32();
            in.Text();
        }
        return type;
    }

    // Reads what follows a record tag that the caller has already taken. Whatever is not a null, a
    // reference or a typed primitive must be an object written in place, one level deeper.
    Value ReadValue(RecordType type, int depth) {
        switch (type) {
        case RecordType::ObjectNull:
            return Null{};
        case RecordType::MemberReference:
            return Reference{in.Int32()};
        case RecordType::MemberPrimitiveTyped:
            return ReadPrimitive(in.Tag<PrimitiveType>());
        default:
            return ReadObject(type, depth + 1);
        }
    }

    Value ReadPrimitive(PrimitiveType type) {
        switch (type) {
        case PrimitiveType::Boolean:
            return in.Byte() != 0;
        case PrimitiveType::Int32:
            return in.Int32();
        }
        // The tag is a plain byte cast to the enum, so it can hold a value that no case covers;
        // those end here.
        throw FormatError(fmt::format("unexpected primitive type {}", static_cast<int>(type)));
    }

    Reference ReadObject(RecordType type, int depth) {
        // Bounds the recursion through `ReadMembers`, `ReadSlots` and `ReadValue`, so that crafted
        // nesting cannot exhaust the call stack. Depth 16 is still read and 17 throws.
        if (depth > MaxNesting)
            throw FormatError("records are nested too deeply");
        const std::int32_t id = in.Int32();
        bool isNew = false;
        if (type == RecordType::BinaryArray || type == RecordType::ArraySingleObject) {
            const std::size_t length = type == RecordType::BinaryArray ? ReadArrayShape() : in.Count();
            // The contents are read before the array itself is stored. If an object inside takes
            // the same id, it gets in first, and this insertion fails and is reported below.
            isNew = graph.objects.emplace(id, ReadSlots(length, depth)).second;
        } else {
            // The right side runs first, so an object cannot name itself as the earlier class. The
            // class is then registered before the members are read, since an object nested in them
            // may already refer to it by this id.
            const auto objectClass = classes[id] = ReadClass(type);
            isNew = graph.objects.emplace(id, ReadMembers(objectClass, depth)).second;
        }
        if (!isNew)
            throw FormatError(fmt::format("two objects have the id {}", id));
        return {id};
    }

    std::shared_ptr<const Class> ReadClass(RecordType type) {
        switch (type) {
        case RecordType::ClassWithId:
            return EarlierClass(in.Int32());
        case RecordType::SystemClassWithMembers:
            return DescribeClass(/*typed=*/false, /*hasLibrary=*/false);
        case RecordType::ClassWithMembers:
            return DescribeClass(/*typed=*/false, /*hasLibrary=*/true);
        case RecordType::SystemClassWithMembersAndTypes:
            return DescribeClass(/*typed=*/true, /*hasLibrary=*/false);
        case RecordType::ClassWithMembersAndTypes:
            return DescribeClass(/*typed=*/true, /*hasLibrary=*/true);
        default:
            throw FormatError(fmt::format("unexpected record type {}", static_cast<int>(type)));
        }
    }

    std::shared_ptr<const Class> EarlierClass(std::int32_t objectId) const {
        const auto found = classes.find(objectId);
        if (found == classes.end())
            throw FormatError(fmt::format("no class was described by object {}", objectId));
        return found->second;
    }

    std::shared_ptr<const Class> DescribeClass(bool typed, bool hasLibrary) {
        Class described{.name = in.Text(), .members = {}};
        // A class that the caller does not expect ends the read here, before its members are
        // looked at.
        const std::vector<Member>* known = knownClasses(described.name);
        if (known == nullptr)
            throw FormatError("the stream holds an unknown class");
        const std::size_t count = in.Count();
        // Each member name takes at least one byte, so a count above the bytes left cannot be
        // true. This stops a count of two billion before the loop starts.
        if (count > in.Remaining())
            throw FormatError("a class declares more members than the stream holds");
        for (std::size_t i = 0; i < count; ++i)
            described.members.push_back({.name = in.Text(), .primitive = {}});
        // The types follow after all the names, and the library id after the types; reading them
        // in another order would misread everything behind them.
        if (typed)
            ReadMemberTypes(described.members);
        else
            AssumeMemberTypes(described.members, *known);
        if (hasLibrary)
            in.Int32();
        return std::make_shared<const Class>(std::move(described));
    }

    // The stream holds all the type tags first and then the details of those types that have any,
    // hence two passes. For the tags Primitive, String, Primitive, the details 8 and 1 make the
    // first member an Int32 and the third a Boolean.
    void ReadMemberTypes(std::vector<Member>& members) {
        std::vector<BinaryType> types(members.size());
        std::ranges::generate(types, [this] { return in.Tag<BinaryType>(); });
        for (std::size_t i = 0; i < members.size(); ++i)
            members[i].primitive = ReadTypeDetails(types[i]);
    }

    // Without types in the stream, nothing tells a bare value from a record, so the answer is
    // taken from the caller's list. Members are matched by name, so the stream may order them
    // differently.
    static void AssumeMemberTypes(std::vector<Member>& members, const std::vector<Member>& known) {
        for (Member& member : members) {
            const auto match = std::ranges::find(known, member.name, &Member::name);
            if (match == known.end())
                throw FormatError("an unknown member comes without its type");
            member.primitive = match->primitive;
        }
    }

    // Gives a type only for a bare primitive. The other cases still consume their extra fields,
    // which keeps the reader in step with the stream.
    std::optional<PrimitiveType> ReadTypeDetails(BinaryType type) {
        switch (type) {
        case BinaryType::Primitive:
            return in.Tag<PrimitiveType>();
        case BinaryType::PrimitiveArray:
            in.Byte();
            return std::nullopt;
        case BinaryType::SystemClass:
            in.Text();
            return std::nullopt;
        case BinaryType::Class:
            in.Text();
            in.Int32();
            return std::nullopt;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            return std::nullopt;
        }
        throw FormatError(fmt::format("unknown member type {}", static_cast<int>(type)));
    }

    Instance ReadMembers(const std::shared_ptr<const Class>& type, int depth) {
        Instance instance{.type = type, .values = {}};
        for (const Member& member : type->members) {
            // A bare primitive has no tag before it: an Int32 takes just its four bytes. Any other
            // value starts with a record tag.
            instance.values.push_back(member.primitive ? ReadPrimitive(*member.primitive)
                                                       : ReadValue(NextRecordType(), depth));
        }
        return instance;
    }

    /// Returns the length of a one-dimensional array of objects.
    std::size_t ReadArrayShape() {
        const auto shape = in.Tag<ArrayShape>();
        if (shape > ArrayShape::RectangularOffset || in.Int32() != 1)
            throw FormatError("an array is not one-dimensional");
        const std::size_t length = in.Count();
        // Read only to move past it; slots are counted from 0 whatever the bound says.
        if (shape >= ArrayShape::SingleOffset)
            in.Int32(); // The lower bound.
        // Primitive elements would stand bare, without the record tag that `ReadSlots` expects
        // before each item.
        if (ReadTypeDetails(in.Tag<BinaryType>()))
            throw FormatError("an array holds primitives");
        return length;
    }

    // Runs of nulls only move `index` on, so a declared length costs no memory. A single
    // `ObjectNull` is stored as a `Null` slot, which users of `slots` must expect. With length 4,
    // one object and a run of 3 fill the array with one stored slot; a run of 5 would bring
    // `index` to 6 and throw.
    Array ReadSlots(std::size_t length, int depth) {
        Array array{.length = length, .slots = {}};
        std::size_t index = 0;
        while (index < length) {
            const RecordType type = NextRecordType();
            if (type == RecordType::ObjectNullMultiple256)
                index += in.Byte();
            else if (type == RecordType::ObjectNullMultiple)
                index += in.Count();
            else
                array.slots.emplace(index++, ReadValue(type, depth));
        }
        if (index > length)
            throw FormatError("a run of nulls is longer than its array");
        return array;
    }

    ByteReader in;
    // A reference to the caller's function, which must stay alive until `Read` returns.
    const ClassLookup& knownClasses;
    std::map<std::int32_t, std::shared_ptr<const Class>> classes; ///< By the id of an object of that class.
    Graph graph;
};

// Throws alike for a value that is no reference, an unknown id and an object of the other kind.
// The result points into `graph` and is valid only as long as that lives.
template <class Kind>
const Kind& Resolve(const Graph& graph, const Value& value) {
    const auto* reference = std::get_if<Reference>(&value);
    const auto found = reference != nullptr ? graph.objects.find(reference->id) : graph.objects.end();
    if (found == graph.objects.end() || !std::holds_alternative<Kind>(found->second))
        throw FormatError("a reference leads to no object of the expected kind");
    return std::get<Kind>(found->second);
}

} // namespace

// The position of the name in `members` is also the position of its value. A missing member and a
// stored null both come back as `Null`, so callers cannot tell them apart.
Value Instance::Get(std::string_view member) const {
    const auto found = std::ranges::find(type->members, member, &Member::name);
    return found == type->members.end() ? Value{} : values[static_cast<std::size_t>(found - type->members.begin())];
}

const Instance& Graph::InstanceAt(const Value& value) const {
    return Resolve<Instance>(*this, value);
}

const Array& Graph::ArrayAt(const Value& value) const {
    return Resolve<Array>(*this, value);
}

Graph ReadGraph(std::span<const std::uint8_t> bytes, const ClassLookup& knownClasses) {
    return GraphReader(bytes, knownClasses).Read();
}

} // namespace gloomers::nrbf
