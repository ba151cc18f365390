// The numbers of the MS-NRBF format that its writer and its reader share.
#pragma once

#include "framework/serialization/object_graph.h"

namespace RVFramework::Nrbf {

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
inline constexpr std::int32_t kNoRootId = 0;

// A text's length comes in groups of seven bits, lowest first; a set top bit announces another group.
inline constexpr unsigned kLengthGroupBits = 7;
inline constexpr unsigned kMoreLengthGroups = 0x80;

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// The declared type of a member or of an array's items.
enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class BinaryArrayType : std::uint8_t { Single, Jagged };

// In bytes; 0 for a number that names no primitive of fixed size.
constexpr std::size_t SizeOf(PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
        case Boolean:
        case Byte:
        case SByte:
            return 1;
        case Int16:
        case UInt16:
            return 2;
        case Int32:
        case UInt32:
        case Single:
            return 4;
        case Int64:
        case UInt64:
        case Double:
        case TimeSpan:
        case DateTime:
            return 8;
    }
    return 0;
}

}  // namespace RVFramework::Nrbf
