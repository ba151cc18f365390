// The text of a table's cell or key, as GetDictionary and the log show it.
#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>

#include "framework/serialization/serializable.h"
#include "framework/values/value_text.h"
#include "framework/values/xvalue.h"

template <class Cell>
std::string CellText(const Cell& cell) {
    using namespace RVFramework;
    if constexpr (HeldValue<Cell>) {
        return ValueText(cell);
    } else if constexpr (Holder<Cell>) {
        return cell.ToString();
    } else if constexpr (std::is_enum_v<Cell>) {
        return EnumName(cell);
    } else if constexpr (Nrbf::List<Cell>) {
        return Nrbf::TypeName<Cell>();
    } else {
        return cell;
    }
}

// For writing an EnumName: `names` are listed by value from 0. A value without a name gives its number.
template <class Enum>
std::string NameOrNumber(Enum value, std::initializer_list<std::string_view> names) {
    const auto index = static_cast<std::size_t>(value);
    if (index < names.size() && !names.begin()[index].empty()) return std::string(names.begin()[index]);
    return std::to_string(static_cast<int>(value));
}
