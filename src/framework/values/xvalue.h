// Value holders: an integer, float or flag kept only as the Base64 form of its text, so that the plain
// number is never found in memory. A holder converts to and from its plain value without a cast.
#pragma once

#include <any>
#include <concepts>
#include <iosfwd>
#include <string>
#include <string_view>

namespace RVFramework {

template <class T>
concept HeldValue = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, bool>;

template <class T>
concept HeldNumber = HeldValue<T> && !std::same_as<T, bool>;

// Each layer of the framework has its own family of holders; one's holder is no holder to the other.
enum class HolderLayer { Base, Game };

template <HeldValue T, HolderLayer Layer = HolderLayer::Game>
class Xvalue {
public:
    using Plain = T;

    Xvalue() = default;
    Xvalue(T value);
    // Takes a stored text as it is. One that cannot be decoded reads as zero or false.
    Xvalue(std::string storedText) : InternalData(std::move(storedText)) {}
    Xvalue(const char* storedText) : InternalData(storedText) {}

    operator T() const { return Value(); }
    T Value() const;
    const std::string& Internal() const { return InternalData; }

    // The stored text for a table cell's plain text.
    static std::string TableToEncrypt(std::string_view tablevalue);
    static std::string ConvertToString(T value);
    // Throws std::invalid_argument for a text that is no value of T.
    static T ConvertFromString(std::string_view strvalue);

    // Equality, order and hash go by the value, never the stored text. Not-a-number equals itself and
    // comes before every number.
    bool Equals(T other) const { return CompareTo(other) == 0; }
    bool Equals(const Xvalue& other) const { return Equals(other.Value()); }
    bool Equals(const std::any& other) const;
    int CompareTo(T other) const;
    int CompareTo(const Xvalue& other) const { return CompareTo(other.Value()); }
    int CompareTo(const std::any& other) const;
    int GetHashCode() const;

    std::string ToString() const { return ConvertToString(Value()); }
    std::string ToString(const std::locale& provider) const;
    // `format` is what follows the colon of an fmt placeholder, such as "04d" or ".2f".
    std::string ToString(std::string_view format) const requires HeldNumber<T>;
    std::string ToString(std::string_view format, const std::locale& provider) const requires HeldNumber<T>;

    template <HeldNumber = T>
    Xvalue& operator++() {
        return *this = Increment(*this, 1);
    }
    template <HeldNumber = T>
    Xvalue& operator--() {
        return *this = Increment(*this, -1);
    }
    Xvalue operator!() const requires std::same_as<T, bool> { return Xvalue(!Value()); }

    static constexpr std::string_view kTypeName = std::same_as<T, int>     ? "Xint"
                                                  : std::same_as<T, float> ? "Xfloat"
                                                                           : "Xbool";
    static void Columns(auto&& column) { column("Xvalue`1+InternalData", &Xvalue::InternalData); }

private:
    static Xvalue Increment(const Xvalue& input, T increment) requires HeldNumber<T>;

    std::string InternalData;
};

using Xint = Xvalue<int>;
using Xfloat = Xvalue<float>;
using Xbool = Xvalue<bool>;

namespace BaseLayer {
using Xint = Xvalue<int, HolderLayer::Base>;
using Xfloat = Xvalue<float, HolderLayer::Base>;
using Xbool = Xvalue<bool, HolderLayer::Base>;
}  // namespace BaseLayer

template <class T>
concept Holder = std::same_as<T, Xvalue<typename T::Plain>>;

}  // namespace RVFramework
