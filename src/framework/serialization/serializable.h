// The types that the serializer knows: integers, floats, flags, enums, texts, lists and dictionaries of
// these, shared pointers to them (sharing and cycles are kept), and records that describe their columns.
#pragma once

#include <bit>
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

#include "framework/serialization/object_graph.h"

namespace RVFramework::Nrbf {

// A record is registered by naming itself and its fields:
//   static constexpr std::string_view kTypeName = "Pair";
//   static void Columns(auto&& column) { column("left", &Pair::left); column("right", &Pair::right); }
template <class T>
concept Record = requires {
    T::kTypeName;
};

template <class T>
concept Scalar = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, bool> || std::is_enum_v<T>;

template <class T>
concept Text = std::same_as<T, std::string>;

template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

// A map, or a vector of pairs where the order of the entries matters. Both have one form in a stream.
template <class T>
concept Dictionary = requires {
    typename T::value_type::second_type;
};

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>> && !Dictionary<T>;

template <Dictionary T>
using KeyOf = std::remove_const_t<typename T::value_type::first_type>;
template <Dictionary T>
using MappedOf = typename T::value_type::second_type;

// Objects nested deeper than this are neither written nor read.
inline constexpr int kMaxDepth = 100;

inline constexpr std::string_view kKeysMember = "Keys";
inline constexpr std::string_view kValuesMember = "Values";
inline constexpr std::string_view kBoxedMember = "m_value";

template <Scalar T>
inline constexpr PrimitiveType kPrimitiveTypeOf = std::same_as<T, bool>    ? PrimitiveType::Boolean
                                                  : std::same_as<T, float> ? PrimitiveType::Single
                                                                           : PrimitiveType::Int32;

template <Scalar T>
Primitive ToPrimitive(T value) {
    if constexpr (std::same_as<T, float>) {
        return {kPrimitiveTypeOf<T>, std::bit_cast<std::uint32_t>(value)};
    } else {
        return {kPrimitiveTypeOf<T>, static_cast<std::uint32_t>(value)};
    }
}

template <Scalar T>
T FromPrimitive(Primitive primitive) {
    const auto bits = static_cast<std::uint32_t>(primitive.bits);
    if constexpr (std::same_as<T, float>) {
        return std::bit_cast<float>(bits);
    } else {
        return static_cast<T>(static_cast<std::int32_t>(bits));
    }
}

// The name of T in a stream. Saved records carry these names, so they must never change.
template <class T>
std::string TypeName() {
    if constexpr (Record<T>) {
        return std::string(T::kTypeName);
    } else if constexpr (Shared<T>) {
        return TypeName<typename T::element_type>();
    } else if constexpr (Dictionary<T>) {
        return "Dictionary`2[" + TypeName<KeyOf<T>>() + "," + TypeName<MappedOf<T>>() + "]";
    } else if constexpr (List<T>) {
        return TypeName<typename T::value_type>() + "[]";
    } else if constexpr (Text<T>) {
        return "System.String";
    } else {
        static_assert(Scalar<T>, "This type cannot be serialized");
        return std::same_as<T, bool>    ? "System.Boolean"
               : std::same_as<T, float> ? "System.Single"
                                        : "System.Int32";
    }
}

}  // namespace RVFramework::Nrbf
