/*
 * Supplies the checked lookups and the limits behind the typed Fill templates. A lookup follows a
 * value to its object and throws InvalidCastError if the kind or class differs. Spend limits the
 * total work and Descend the nesting; both counts belong to a single Decode call.
 */
#include "framework/serialization/decoder.h"

#include <fmt/core.h>

namespace RVFramework::Nrbf {
namespace {

// An object that several plain fields refer to is copied into each, so a few bytes could unfold into
// gigabytes. Every value, character and member searched is therefore paid for out of this allowance.
constexpr std::size_t kBaseWork = 1 << 16;
constexpr std::size_t kWorkPerStreamByte = 32;

template <class Kind, class Variant>
const Kind& Expect(const Variant& variant, std::string_view expected) {
    if (const auto* found = std::get_if<Kind>(&variant)) return *found;
    throw InvalidCastError(fmt::format("The stream holds something else where {} was expected", expected));
}

}  // namespace

// A stream of 1000 bytes may cost 65536 + 32 * 1000 = 97536 units.
Decoder::Decoder(const ObjectGraph& graph)
    : graph(graph), workLeft(kBaseWork + kWorkPerStreamByte * graph.streamSize) {}

void Decoder::Fill(const Value& value, std::string& text) {
    // A null leaves the target untouched, so a record's field keeps its initial value.
    if (std::holds_alternative<Null>(value)) return;
    const auto& stored = Expect<std::string>(graph.objects[IndexOf(value)], "a text");
    // Paid before the copy, so a text beyond the allowance is not allocated.
    Spend(stored.size());
    text = stored;
}

Primitive Decoder::PrimitiveOf(const Value& value, PrimitiveType type) {
    const auto& primitive = Expect<Primitive>(value, "a number or flag");
    // Types must match exactly; even a number that would fit is not converted.
    if (primitive.type != type) throw InvalidCastError("The stream holds a number or flag of another type");
    return primitive;
}

std::size_t Decoder::IndexOf(const Value& value) {
    return Expect<Reference>(value, "an object").index;
}

const std::vector<Value>& Decoder::ItemsOf(const Value& value) const {
    return Expect<Array>(graph.objects[IndexOf(value)], "an array").items;
}

const Instance& Decoder::InstanceOf(const Value& value, std::string_view className) const {
    const auto& instance = Expect<Instance>(graph.objects[IndexOf(value)], className);
    if (graph.shapes[instance.shape].name != className) {
        throw InvalidCastError(
            fmt::format("The stream holds another class where {} was expected", className));
    }
    return instance;
}

// Looks members up by name, so their order in the stream is free and extra ones are ignored. A
// name's position is also its value's position in `members`.
const Value& Decoder::Member(const Instance& instance, std::string_view name) {
    const auto& names = graph.shapes[instance.shape].memberNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        Spend(1);
        if (names[i] == name) return instance.members[i];
    }
    throw SerializationError(fmt::format("The stream lacks the member {}", name));
}

// Read lowers the depth again after Fill. The test uses the old depth, so kMaxDepth + 1 levels
// pass, one more than Encoder allows for objects.
void Decoder::Descend() {
    Spend(1);
    // A number or flag lies one level below the deepest object.
    if (depth++ > kMaxDepth) throw SerializationError("The stream's objects are nested too deeply");
}

void Decoder::Spend(std::size_t work) {
    // Tested before subtracting, because the unsigned allowance would wrap around to a huge
    // number.
    if (work > workLeft) throw SerializationError("The stream unfolds into far more than its own size");
    workLeft -= work;
}

}  // namespace RVFramework::Nrbf
