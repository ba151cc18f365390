// Reads an MS-NRBF stream into an object graph. No count in the stream is ever used to reserve memory:
// lists grow only as the bytes of their items are really there.
#include <map>
#include <set>

#include "framework/serialization/byte_reader.h"
#include "framework/serialization/errors.h"
#include "framework/serialization/nrbf_format.h"

namespace RVFramework::Nrbf {
namespace {

// Records written inside other records.
constexpr int kMaxNesting = 100;

// A run of nulls is the one record that yields more values than it has bytes. All of a stream's runs
// together may yield this many, and one more for each byte of the stream.
constexpr std::size_t kBaseNullAllowance = 4096;

void Require(bool condition, const char* complaint) {
    if (!condition) throw SerializationError(complaint);
}

class StreamReader {
public:
    explicit StreamReader(std::string_view bytes) : in(bytes), nullsLeft(kBaseNullAllowance + bytes.size()) {
        graph.streamSize = bytes.size();
    }

    ObjectGraph Read() {
        const std::int32_t rootId = ReadHeader();
        if (rootId != kNoRootId) graph.root = ReferenceTo(rootId);
        for (auto record = NextRecord(); record != RecordType::MessageEnd; record = NextRecord()) {
            if (record != RecordType::ObjectNull) ReadObject(record);
        }
        Require(defined.size() == graph.objects.size(),
                "The stream refers to an object that it does not hold");
        Require(graph.root || graph.objects.empty(), "The stream names no root object");
        return std::move(graph);
    }

private:
    // Set for a value written as bare bytes; any other value is a record of its own.
    using DeclaredType = std::optional<PrimitiveType>;

    std::int32_t ReadHeader() {
        Require(in.Tag<RecordType>() == RecordType::SerializedStreamHeader, "The stream has no header");
        const std::int32_t rootId = in.Int32();
        in.Int32();  // the header id serves only remote calls
        Require(in.Int32() == kMajorVersion && in.Int32() == kMinorVersion,
                "The stream's version is unknown");
        return rootId;
    }

    // Library records may stand before any other record.
    RecordType NextRecord() {
        auto record = in.Tag<RecordType>();
        for (; record == RecordType::BinaryLibrary; record = in.Tag<RecordType>()) {
            Require(libraries.insert(in.Int32()).second, "The stream holds a library twice");
            in.Text();
        }
        return record;
    }

    Reference ReadObject(RecordType record) {
        Require(++nesting <= kMaxNesting, "The stream's records are nested too deeply");
        const std::int32_t id = in.Int32();
        Require(defined.insert(id).second, "The stream holds an object id twice");
        const Reference place = ReferenceTo(id);
        Object object = ReadBody(record, id);
        graph.objects[place.index] = std::move(object);
        --nesting;
        return place;
    }

    Object ReadBody(RecordType record, std::int32_t id) {
        using enum RecordType;
        switch (record) {
            case BinaryObjectString:
                return in.Text();
            case SystemClassWithMembersAndTypes:
            case ClassWithMembersAndTypes:
                return ReadInstance(ReadClassDescription(id, record == SystemClassWithMembersAndTypes));
            case ClassWithId:
                return ReadInstance(ShapeDescribedBy(in.Int32()));
            case ArraySinglePrimitive: {
                const std::size_t length = in.Count();
                return ReadItems(length, in.KnownPrimitiveType());
            }
            case ArraySingleObject:
            case ArraySingleString:
                return ReadItems(in.Count(), std::nullopt);
            case BinaryArray:
                return ReadGeneralArray();
            default:
                throw SerializationError("The stream holds an unsupported or misplaced record");
        }
    }

    std::size_t ReadClassDescription(std::int32_t id, bool isSystemClass) {
        ClassShape shape{.name = in.Text(), .isSystemClass = isSystemClass};
        const std::size_t memberCount = in.Count();
        while (shape.memberNames.size() < memberCount) {
            shape.memberNames.push_back(in.Text());
        }
        std::vector<BinaryType> kinds;
        while (kinds.size() < memberCount) {
            kinds.push_back(in.Tag<BinaryType>());
        }
        auto& types = memberTypes.emplace_back();
        for (const BinaryType kind : kinds) {
            types.push_back(ReadTypeDetails(kind));
        }
        if (!isSystemClass) ReadLibraryId();
        graph.shapes.push_back(std::move(shape));
        return shapeById[id] = graph.shapes.size() - 1;
    }

    DeclaredType ReadTypeDetails(BinaryType kind) {
        Require(kind <= BinaryType::PrimitiveArray, "The stream declares a member of an unknown kind");
        if (kind == BinaryType::Primitive) return in.KnownPrimitiveType();
        if (kind == BinaryType::PrimitiveArray) in.KnownPrimitiveType();
        if (kind == BinaryType::SystemClass || kind == BinaryType::Class) in.Text();
        if (kind == BinaryType::Class) ReadLibraryId();
        return std::nullopt;
    }

    void ReadLibraryId() {
        Require(libraries.contains(in.Int32()), "The stream names a library that it lacks");
    }

    std::size_t ShapeDescribedBy(std::int32_t id) const {
        const auto found = shapeById.find(id);
        Require(found != shapeById.end(), "The stream uses a class that it has not described");
        return found->second;
    }

    Instance ReadInstance(std::size_t shape) {
        Instance instance{shape};
        const std::size_t count = memberTypes[shape].size();
        while (instance.members.size() < count) {
            ReadValues(memberTypes[shape][instance.members.size()], count, instance.members);
        }
        return instance;
    }

    Array ReadGeneralArray() {
        Require(in.Tag<BinaryArrayType>() <= BinaryArrayType::Jagged && in.Int32() == 1,
                "The stream holds an array with several dimensions or an offset");
        const std::size_t length = in.Count();
        return ReadItems(length, ReadTypeDetails(in.Tag<BinaryType>()));
    }

    Array ReadItems(std::size_t length, DeclaredType type) {
        Array array{type};
        while (array.items.size() < length) {
            ReadValues(type, length, array.items);
        }
        return array;
    }

    // Appends one value, or a run of nulls, to a list that is complete with `total` values.
    void ReadValues(DeclaredType type, std::size_t total, std::vector<Value>& values) {
        if (type) return values.push_back(in.PrimitiveOf(*type));
        using enum RecordType;
        switch (const RecordType record = NextRecord()) {
            case ObjectNull:
                return values.push_back(Null{});
            case ObjectNullMultiple256:
                return AppendNulls(in.Byte(), total, values);
            case ObjectNullMultiple:
                return AppendNulls(in.Count(), total, values);
            case MemberPrimitiveTyped:
                return values.push_back(in.PrimitiveOf(in.KnownPrimitiveType()));
            case MemberReference:
                return values.push_back(ReferenceTo(in.Int32()));
            default:
                return values.push_back(ReadObject(record));
        }
    }

    void AppendNulls(std::size_t count, std::size_t total, std::vector<Value>& values) {
        Require(count <= total - values.size() && count <= nullsLeft,
                "The stream holds too long a run of nulls");
        nullsLeft -= count;
        values.resize(values.size() + count);
    }

    // An id may be used before its object comes, so it gets its place in the graph when it is first met.
    Reference ReferenceTo(std::int32_t id) {
        const auto [place, isNew] = placeById.try_emplace(id, Reference{graph.objects.size()});
        if (isNew) graph.objects.emplace_back();
        return place->second;
    }

    ByteReader in;
    ObjectGraph graph;
    // Ordered containers, because the stream chooses the ids and could choose ones that hash alike.
    std::map<std::int32_t, Reference> placeById;
    std::map<std::int32_t, std::size_t> shapeById;
    std::set<std::int32_t> defined;
    std::set<std::int32_t> libraries;
    std::vector<std::vector<DeclaredType>> memberTypes;  // by shape
    std::size_t nullsLeft;
    int nesting = 0;
};

}  // namespace

ObjectGraph ReadStream(std::string_view bytes) {
    Require(!bytes.empty(), "The stream is empty");
    return StreamReader(bytes).Read();
}

}  // namespace RVFramework::Nrbf
