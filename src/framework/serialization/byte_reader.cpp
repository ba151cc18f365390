/*
 * Reads numbers, texts and type tags off the front of a byte view. All reads end in Take, which
 * checks the remaining length before it moves the view forward. There is no way back, so calls
 * must follow the order of the fields in the stream.
 */
#include "framework/serialization/byte_reader.h"

#include "framework/serialization/errors.h"
#include "framework/serialization/nrbf_format.h"

namespace RVFramework::Nrbf {
namespace {

constexpr unsigned kMaxLengthGroups = 5;

}  // namespace

std::uint8_t ByteReader::Byte() {
    return static_cast<std::uint8_t>(LittleEndian(1));
}

std::int32_t ByteReader::Int32() {
    return static_cast<std::int32_t>(LittleEndian(sizeof(std::int32_t)));
}

std::size_t ByteReader::Count() {
    const std::int32_t count = Int32();
    if (count < 0) throw SerializationError("The stream holds a negative count");
    return static_cast<std::size_t>(count);
}

std::string ByteReader::Text() {
    std::uint64_t length = 0;
    for (unsigned group = 0; group < kMaxLengthGroups; ++group) {
        const std::uint8_t byte = Byte();
        // Each byte adds seven bits, the lowest first: 0xac 0x02 gives 0x2c + (2 << 7) = 300. Five
        // groups make 35 bits, hence the 64-bit length.
        length |= std::uint64_t{byte & ~kMoreLengthGroups} << (group * kLengthGroupBits);
        if (byte < kMoreLengthGroups) return std::string(Take(length));
    }
    throw SerializationError("A text's length in the stream does not end");
}

PrimitiveType ByteReader::KnownPrimitiveType() {
    const auto type = Tag<PrimitiveType>();
    // A size of 0 marks an unsupported type. Let through, it would make PrimitiveOf read no bytes
    // and return a zero.
    if (SizeOf(type) == 0) throw SerializationError("The stream holds a primitive of an unsupported type");
    return type;
}

Primitive ByteReader::PrimitiveOf(PrimitiveType type) {
    return {type, LittleEndian(SizeOf(type))};
}

// The result points into the original bytes, which must outlive it; Text makes a copy.
std::string_view ByteReader::Take(std::size_t size) {
    if (size > rest.size()) throw SerializationError("The stream ends too early");
    const std::string_view taken = rest.substr(0, size);
    rest.remove_prefix(size);
    return taken;
}

std::uint64_t ByteReader::LittleEndian(std::size_t size) {
    const std::string_view taken = Take(size);
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // The cast to an unsigned byte comes first, as a signed char from 0x80 up would set all
        // the higher bits. The bytes 0x34 0x12 give 0x1234.
        bits |= std::uint64_t{static_cast<std::uint8_t>(taken[i])} << (8 * i);
    }
    return bits;
}

}  // namespace RVFramework::Nrbf
