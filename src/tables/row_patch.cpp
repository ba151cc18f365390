/*
 * Lets overrides reach a table through its name at run time. Named finds an entry that pairs the
 * name with two functions instantiated for that record type: CopyRow puts a deep copy of a row
 * into a std::any, and Patch finds a field in it through Columns and sets it with SetCell.
 */
#include "tables/row_patch.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "framework/serialization/serializer.h"
#include "tables/cards_info.h"
#include "tables/creature_data.h"
#include "tables/hero_info.h"
#include "tables/modify_excel_data.h"
#include "tables/store_data.h"
#include "tables/strengthen_card_info.h"
#include "tables/style_data.h"

using namespace RVFramework;

namespace {

// Only holders and texts can be given a value; a cell of any other type is reported and emptied.
template <class Cell>
void SetCell(Cell& cell, const ModifyExcelData& change) {
    // A list passes the chosen element back to SetCell. at() throws for an index outside the list
    // before anything is written; a negative index becomes a huge one and throws too.
    if constexpr (Nrbf::List<Cell>) {
        SetCell(cell.at(static_cast<std::size_t>(change.ArrayIndex.Value())), change);
    } else if constexpr (Holder<Cell>) {
        cell = Cell::ConvertFromString(change.Value);
    } else if constexpr (Nrbf::Text<Cell>) {
        cell = change.Value;
    } else {
        Log::Error(fmt::format("{}.{}不支持的类型", change.Data, change.Name));
        // For example, an override of PayCount in StoreData, a plain int, leaves 0 there whatever
        // its Value says.
        cell = Cell{};
    }
}

template <class Record>
std::any CopyRow(int key) {
    const Record* row = Record::GetData(key);
    if (!row) throw std::out_of_range(fmt::format("{} has no row {} to override", Record::kTypeName, key));
    // The copy shares nothing with the table, so patching it cannot alter the stored row.
    return ObjTools::DeepCopy(*row);
}

template <class Record>
void Patch(std::any& copy, const ModifyExcelData& change) {
    bool found = false;
    Record::Columns([&](std::string_view name, auto field) {
        if (name != change.Name) return;
        // The cast is by reference, so the write lands in the caller's copy. It throws if the copy
        // holds another record type.
        SetCell(std::any_cast<Record&>(copy).*field, change);
        found = true;
    });
    if (!found) throw std::out_of_range(fmt::format("{} has no field {}", Record::kTypeName, change.Name));
}

template <class Record>
constexpr PatchableTable kTableOf{Record::kTypeName, CopyRow<Record>, Patch<Record>};

// A table can be overridden only if it is listed here.
constexpr PatchableTable kTables[] = {
    kTableOf<CardsInfo>, kTableOf<CreatureData>,       kTableOf<HeroInfo>,  kTableOf<ModifyExcelData>,
    kTableOf<StoreData>, kTableOf<StrengthenCardInfo>, kTableOf<StyleData>,
};

}  // namespace

const PatchableTable& PatchableTable::Named(std::string_view name) {
    for (const PatchableTable& table : kTables) {
        if (table.name == name) return table;
    }
    throw std::out_of_range(fmt::format("No table named {} can be overridden", name));
}
