// The content of an MS-NRBF stream as plain data: texts, arrays and class instances that refer to each
// other by index. Reading a stream makes only this; no name in a stream ever picks a type to construct.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace RVFramework::Nrbf {

// The format's primitives of fixed size, under the format's own numbers.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

struct Primitive {
    PrimitiveType type;
    std::uint64_t bits;
};

struct Reference {
    std::size_t index;  // into ObjectGraph::objects
};

using Null = std::monostate;
using Value = std::variant<Null, Primitive, Reference>;

struct ClassShape {
    std::string name;
    std::vector<std::string> memberNames;
    bool isSystemClass = false;
};

struct Instance {
    std::size_t shape;  // index into ObjectGraph::shapes
    std::vector<Value> members;
};

struct Array {
    std::optional<PrimitiveType> primitiveType;  // set when every item is a primitive of this type
    std::vector<Value> items;
};

using Object = std::variant<std::string, Instance, Array>;

struct ObjectGraph {
    std::vector<ClassShape> shapes;
    std::vector<Object> objects;
    std::optional<Reference> root;
    std::size_t streamSize = 0;  // of the stream that it was read from
};

std::string WriteStream(const ObjectGraph& graph);

// Trusts nothing in `bytes`: time and memory stay in proportion to their number, and whatever is not a
// whole stream throws SerializationError. Bytes behind the message-end record are ignored.
ObjectGraph ReadStream(std::string_view bytes);

}  // namespace RVFramework::Nrbf
