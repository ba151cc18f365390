/*
 * Keeps a value as the Base64 form of its text and decodes it anew at each read. The constructor
 * goes through ConvertToString and Encrypt, and Value goes back through Decrypt and ParseValue,
 * with no decoded copy kept between calls. Comparison, hashing and formatting all start from
 * Value, so two holders with different stored texts can still be equal. The overloads for std::any
 * first unwrap a holder of the same type and layer or a plain value, then join the typed ones.
 */
#include "framework/values/xvalue.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <locale>
#include <stdexcept>

#include "engine/base/base64.h"
#include "engine/base/utf8.h"
#include "framework/values/value_text.h"

namespace RVFramework {
namespace {

constexpr char32_t kLastAscii = 0x7F;

template <class T>
constexpr std::string_view kPlainName = std::same_as<T, int>     ? "int"
                                        : std::same_as<T, float> ? "float"
                                                                 : "bool";

std::string Encrypt(std::string_view text) {
    std::string ascii;
    // Goes by code points, not bytes, so a character such as "é", two bytes in UTF-8, becomes a
    // single question mark.
    for (const char32_t character : DecodeUtf8(text)) {
        ascii += character <= kLastAscii ? static_cast<char>(character) : '?';
    }
    return ToBase64(ascii);
}

// A text that is not Base64 gives the empty text, which is no value of any type.
std::string Decrypt(std::string_view storedText) {
    return FromBase64(storedText).value_or("");
}

template <class T>
int Order(T left, T right) {
    if constexpr (std::same_as<T, float>) {
        // Ordinary comparisons with not-a-number are all false and would make it equal to
        // everything. Comparing "is a number" flags instead puts it first: not-a-number against
        // 1.5 becomes false against true, which gives -1, and two of them give 0.
        if (std::isnan(left) || std::isnan(right)) return Order(!std::isnan(left), !std::isnan(right));
    }
    // Gives 1, 0 or -1 without subtracting the values themselves, which could overflow for distant
    // integers.
    return (left > right) - (left < right);
}

// The value in `object`, if it is a Holder or that holder's plain value.
template <class Holder, class T = typename Holder::Plain>
std::optional<T> PlainValueIn(const std::any& object) {
    // These casts match the exact type only: a holder of the other layer, or a long where an int
    // is held, gives nothing.
    if (const auto* holder = std::any_cast<Holder>(&object)) return holder->Value();
    if (const auto* plain = std::any_cast<T>(&object)) return *plain;
    return std::nullopt;
}

std::string Formatted(HeldValue auto value, std::string_view format, const std::locale& provider) {
    // The inner call builds the placeholder, where doubled braces stand for literal ones: "04d"
    // becomes "{:04d}", which turns 7 into "0007". The provider counts only for formats that ask
    // for it with L.
    return fmt::format(provider, fmt::runtime(fmt::format("{{:{}}}", format)), value);
}

}  // namespace

template <HeldValue T, HolderLayer Layer>
Xvalue<T, Layer>::Xvalue(T value) : InternalData(Encrypt(ConvertToString(value))) {}

template <HeldValue T, HolderLayer Layer>
T Xvalue<T, Layer>::Value() const {
    // Never throws for a bad stored text, unlike ConvertFromString; the failure shows only as zero
    // or false.
    return ParseValue<T>(Decrypt(InternalData)).value_or(T{});
}

template <HeldValue T, HolderLayer Layer>
std::string Xvalue<T, Layer>::TableToEncrypt(std::string_view tablevalue) {
    // The text is not checked against T here. One that does not parse is stored all the same, and
    // shows up as the default when Value reads it.
    return Encrypt(tablevalue);
}

template <HeldValue T, HolderLayer Layer>
std::string Xvalue<T, Layer>::ConvertToString(T value) {
    return ValueText(value);
}

template <HeldValue T, HolderLayer Layer>
T Xvalue<T, Layer>::ConvertFromString(std::string_view strvalue) {
    if (const auto value = ParseValue<T>(strvalue)) return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is no {}", strvalue, kPlainName<T>));
}

template <HeldValue T, HolderLayer Layer>
bool Xvalue<T, Layer>::Equals(const std::any& other) const {
    // An empty object or one of a foreign type is simply unequal, whereas CompareTo throws for a
    // foreign type.
    const auto value = PlainValueIn<Xvalue>(other);
    return value && Equals(*value);
}

template <HeldValue T, HolderLayer Layer>
int Xvalue<T, Layer>::CompareTo(T other) const {
    return Order(Value(), other);
}

template <HeldValue T, HolderLayer Layer>
int Xvalue<T, Layer>::CompareTo(const std::any& other) const {
    // An empty object sorts before every value, even not-a-number.
    if (!other.has_value()) return 1;
    if (const auto value = PlainValueIn<Xvalue>(other)) return CompareTo(*value);
    throw std::invalid_argument(fmt::format("Argument must be {}", kPlainName<T>));
}

template <HeldValue T, HolderLayer Layer>
int Xvalue<T, Layer>::GetHashCode() const {
    const T value = Value();
    if constexpr (std::same_as<T, float>) {
        // Equal values must hash alike, and both zero and not-a-number have several bit patterns.
        if (value == 0) return 0;
        // All forms of not-a-number share the hash of positive infinity. The two are not equal,
        // but a hash may collide.
        return std::bit_cast<int>(std::isnan(value) ? std::numeric_limits<float>::infinity() : value);
    } else {
        // An int is its own hash; a flag gives 1 or 0.
        return value;
    }
}

template <HeldValue T, HolderLayer Layer>
std::string Xvalue<T, Layer>::ToString([[maybe_unused]] const std::locale& provider) const {
    // The general form that ConvertToString writes, which groups no digits; only the decimal separator
    // is the provider's.
    std::string text = ToString();
    // Only floats have a decimal point to replace. With a comma as the provider's separator, "1.5"
    // becomes "1,5", while "NaN" stays as it is.
    if constexpr (std::same_as<T, float>) {
        std::ranges::replace(text, '.', std::use_facet<std::numpunct<char>>(provider).decimal_point());
    }
    return text;
}

template <HeldValue T, HolderLayer Layer>
std::string Xvalue<T, Layer>::ToString(std::string_view format) const requires HeldNumber<T> {
    return Formatted(Value(), format, std::locale());
}

template <HeldValue T, HolderLayer Layer>
std::string Xvalue<T, Layer>::ToString(std::string_view format,
                                       const std::locale& provider) const requires HeldNumber<T> {
    return Formatted(Value(), format, provider);
}

// Decodes, adds and returns a newly encoded holder through the implicit constructor; the ++ and --
// operators pass 1 or -1 and assign the result to themselves.
template <HeldValue T, HolderLayer Layer>
Xvalue<T, Layer> Xvalue<T, Layer>::Increment(const Xvalue& input, T increment) requires HeldNumber<T> {
    if constexpr (std::same_as<T, int>) {
        // Unsigned, so that it wraps at the ends of the range.
        return static_cast<int>(static_cast<unsigned>(input.Value()) + static_cast<unsigned>(increment));
    } else {
        // The sum is rounded to seven digits when it is stored, so a step too small for them
        // leaves the value unchanged: 12345680 plus 1 is stored as 12345680 again.
        return input.Value() + increment;
    }
}

// The member templates are defined in this source file, so other files can link only to the
// combinations instantiated here. A new held type or layer needs its own line.
template class Xvalue<int, HolderLayer::Game>;
template class Xvalue<float, HolderLayer::Game>;
template class Xvalue<bool, HolderLayer::Game>;
template class Xvalue<int, HolderLayer::Base>;
template class Xvalue<float, HolderLayer::Base>;
template class Xvalue<bool, HolderLayer::Base>;

}  // namespace RVFramework
