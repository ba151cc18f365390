// Whole objects to MS-NRBF streams and back. serializable.h tells which types qualify; any other type is
// refused by the compiler.
#pragma once

#include "framework/serialization/decoder.h"
#include "framework/serialization/encoder.h"

namespace RVFramework {

template <class T>
std::string Serialize(const T& root) {
    return Nrbf::WriteStream(Nrbf::Encoder::Encode(root));
}

// The root object of a stream, before the caller has said what type it expects.
class StreamRoot {
public:
    // Throws SerializationError for bytes that are not one whole stream.
    explicit StreamRoot(std::string_view bytes) : graph(Nrbf::ReadStream(bytes)) {}

    bool IsNull() const { return !graph.root; }

    // Throws InvalidCastError for a root of another type.
    template <class T>
    T As() const {
        return Nrbf::Decoder::Decode<T>(graph);
    }

private:
    Nrbf::ObjectGraph graph;
};

template <class T>
T Deserialize(std::string_view bytes) {
    return StreamRoot(bytes).As<T>();
}

namespace ObjTools {

// A copy that shares nothing with `obj`; what `obj` shares within itself, the copy does too.
template <class T>
T DeepCopy(const T& obj) {
    return Deserialize<T>(Serialize(obj));
}

}  // namespace ObjTools
}  // namespace RVFramework
