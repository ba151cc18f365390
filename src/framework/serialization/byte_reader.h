// Takes the MS-NRBF format's basic fields off the front of some bytes, never reading past their end.
#pragma once

#include "framework/serialization/object_graph.h"

namespace RVFramework::Nrbf {

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    template <class Enum>
    Enum Tag() {
        return static_cast<Enum>(Byte());
    }

    std::uint8_t Byte();
    std::int32_t Int32();
    // A 32-bit number that must not be negative.
    std::size_t Count();
    std::string Text();
    PrimitiveType KnownPrimitiveType();
    Primitive PrimitiveOf(PrimitiveType type);

private:
    std::string_view Take(std::size_t size);
    std::uint64_t LittleEndian(std::size_t size);

    std::string_view rest;
};

}  // namespace RVFramework::Nrbf
