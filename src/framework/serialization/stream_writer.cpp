// Writes an object graph as an MS-NRBF stream: each object is one top-level record, and members refer to
// objects by id.
#include <limits>
#include <map>

#include "framework/serialization/errors.h"
#include "framework/serialization/nrbf_format.h"

namespace RVFramework::Nrbf {
namespace {

constexpr std::string_view kLibraryName =
    "IsleOfSixteen, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::int32_t kNoHeaderId = -1;

// Counts, ids and text lengths are signed 32-bit numbers in the stream, so a larger one must fail
// here instead of wrapping round to a negative.
std::int32_t ToInt32(std::size_t number) {
    if (number > std::numeric_limits<std::int32_t>::max()) {
        throw SerializationError("The object is too large to be written");
    }
    return static_cast<std::int32_t>(number);
}

// Ids are indexes plus one, because 0 in the header means that there is no root: the object at
// index 0 has id 1.
std::int32_t IdOf(Reference reference) {
    return ToInt32(reference.index + 1);
}

class StreamWriter {
public:
    // The library takes the id after the last object's: three objects have 1 to 3, and the library
    // has 4.
    explicit StreamWriter(const ObjectGraph& graph) : graph(graph), libraryId(IdOf({graph.objects.size()})) {}

    std::string Write() {
        PutHeader();
        // The reader skips this record. It refuses a stream that holds objects but names no root,
        // so a graph without a root must be empty to be read back.
        if (!graph.root) PutTag(RecordType::ObjectNull);
        // Index order is enough even for references to later objects, since the reader gives an id
        // its place when it first meets it.
        for (std::size_t index = 0; index < graph.objects.size(); ++index) {
            std::visit([&](const auto& object) { PutObject(IdOf({index}), object); }, graph.objects[index]);
        }
        PutTag(RecordType::MessageEnd);
        // Moves the buffer out, so a writer serves for one call.
        return std::move(bytes);
    }

private:
    // For each member, its primitive type; nothing where it holds a reference or null.
    using MemberTypes = std::vector<std::optional<PrimitiveType>>;

    void PutHeader() {
        PutTag(RecordType::SerializedStreamHeader);
        PutInt32(graph.root ? IdOf(*graph.root) : kNoRootId);
        PutInt32(kNoHeaderId);
        PutInt32(kMajorVersion);
        PutInt32(kMinorVersion);
    }

    void PutObject(std::int32_t id, const std::string& text) {
        PutTag(RecordType::BinaryObjectString);
        PutInt32(id);
        PutText(text);
    }

    void PutObject(std::int32_t id, const Array& array) {
        PutTag(array.primitiveType ? RecordType::ArraySinglePrimitive : RecordType::ArraySingleObject);
        PutInt32(id);
        PutInt32(ToInt32(array.items.size()));
        if (array.primitiveType) PutTag(*array.primitiveType);
        for (const Value& item : array.items) {
            // Items of a mixed array have no declared type, so each primitive brings its own. A
            // primitive array states the type once, and every item must then be of it, because
            // PutValue goes by the item's own type.
            if (const auto* primitive = std::get_if<Primitive>(&item); primitive && !array.primitiveType) {
                PutTag(RecordType::MemberPrimitiveTyped);
                PutTag(primitive->type);
            }
            PutValue(item);
        }
    }

    // The types come from the values held now, not from the shape. Instances of one shape share a
    // description only when these types match: with an Int32 in one and null in the other, each
    // writes its own, since the first is bare bytes and the second a record.
    void PutObject(std::int32_t id, const Instance& instance) {
        MemberTypes types;
        for (const Value& member : instance.members) {
            const auto* primitive = std::get_if<Primitive>(&member);
            types.push_back(primitive ? std::optional(primitive->type) : std::nullopt);
        }
        const auto [described, isFirst] = describedBy.try_emplace({instance.shape, types}, id);
        if (isFirst) {
            PutClassDescription(id, graph.shapes[instance.shape], types);
        } else {
            // After its own id comes that of the earlier instance whose record carries the
            // description.
            PutTag(RecordType::ClassWithId);
            PutInt32(id);
            PutInt32(described->second);
        }
        for (const Value& member : instance.members) {
            PutValue(member);
        }
    }

    void PutClassDescription(std::int32_t id, const ClassShape& shape, const MemberTypes& types) {
        // Must be out before the class record starts, because the reader looks the library's id up
        // while it reads the class.
        if (!shape.isSystemClass) PutLibraryOnce();
        PutTag(shape.isSystemClass ? RecordType::SystemClassWithMembersAndTypes
                                   : RecordType::ClassWithMembersAndTypes);
        PutInt32(id);
        PutText(shape.name);
        // The reader expects this many names too, so the shape must name exactly as many members
        // as the instance holds.
        PutInt32(ToInt32(types.size()));
        for (const std::string& name : shape.memberNames) {
            PutText(name);
        }
        // All kinds come first, then the details of the primitive ones: an Int32 and a reference
        // give the bytes 0, 2, 8.
        for (const auto& type : types) {
            PutTag(type ? BinaryType::Primitive : BinaryType::Object);
        }
        for (const auto& type : types) {
            if (type) PutTag(*type);
        }
        if (!shape.isSystemClass) PutInt32(libraryId);
    }

    void PutLibraryOnce() {
        // The reader refuses a library that comes twice.
        if (libraryWritten) return;
        libraryWritten = true;
        PutTag(RecordType::BinaryLibrary);
        PutInt32(libraryId);
        PutText(kLibraryName);
    }

    void PutValue(const Value& value) {
        if (const auto* primitive = std::get_if<Primitive>(&value)) {
            PutLittleEndian(primitive->bits, SizeOf(primitive->type));
        } else if (const auto* reference = std::get_if<Reference>(&value)) {
            PutTag(RecordType::MemberReference);
            PutInt32(IdOf(*reference));
        } else {
            PutTag(RecordType::ObjectNull);
        }
    }

    // The length counts bytes, not characters. For 300, the low seven bits (44) go out with the
    // top bit set as AC, and the remaining 2 as 02; up to 127 takes one byte.
    void PutText(std::string_view text) {
        auto length = static_cast<std::uint32_t>(ToInt32(text.size()));
        for (; length >= kMoreLengthGroups; length >>= kLengthGroupBits) {
            PutLittleEndian(length | kMoreLengthGroups, 1);
        }
        PutLittleEndian(length, 1);
        bytes += text;
    }

    void PutTag(auto tag) { bytes += static_cast<char>(tag); }
    void PutInt32(std::int32_t number) { PutLittleEndian(static_cast<std::uint32_t>(number), sizeof number); }

    // Lowest byte first; bits above `size` bytes are dropped, which PutText relies on.
    void PutLittleEndian(std::uint64_t bits, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            bytes += static_cast<char>(bits >> (8 * i));
        }
    }

    const ObjectGraph& graph;
    const std::int32_t libraryId;
    bool libraryWritten = false;
    // The id of the first instance written with each pair of shape and member types.
    std::map<std::pair<std::size_t, MemberTypes>, std::int32_t> describedBy;
    std::string bytes;
};

}  // namespace

std::string WriteStream(const ObjectGraph& graph) {
    return StreamWriter(graph).Write();
}

}  // namespace RVFramework::Nrbf
