/*
 * Turns override rows into patched copies, kept by table name and row key. SetModifyList starts
 * from nothing and applies each id in turn; GetModifyedData then hands out the copies, or null
 * where a row has none.
 */
#include "tables/modify_excel_module.h"

#include <fmt/core.h>

#include <stdexcept>

#include "tables/modify_excel_data.h"
#include "tables/row_patch.h"

namespace RVFramework {

void ModifyExcelModule::Init() {
    ModifyExcelData::GetKeys();
}

const std::any* ModifyExcelModule::GetModifyedData(std::string_view excel, int key) const {
    const auto copies = exceldict.find(excel);
    if (copies == exceldict.end()) return nullptr;
    const auto copy = copies->second.find(key);
    return copy == copies->second.end() ? nullptr : &copy->second;
}

void ModifyExcelModule::SetModifyList(const std::vector<int>& modifylist) {
    for (auto& [excel, copies] : exceldict) {
        copies.clear();
    }
    for (const int overrideId : modifylist) {
        Apply(overrideId);
    }
}

void ModifyExcelModule::Apply(int overrideId) {
    const ModifyExcelData* row = ModifyExcelData::GetData(overrideId);
    if (!row) throw std::out_of_range(fmt::format("There is no override row {}", overrideId));
    const ModifyExcelData change = *row;  // the row may be the very copy that it patches
    // Looked up before exceldict is touched, so an unknown table name throws without leaving an
    // entry behind.
    const PatchableTable& table = PatchableTable::Named(change.Data);
    auto& copies = exceldict[change.Data];
    const int key = change.Key;
    // A row is copied only on its first override. Later ones patch the same copy, so changes to
    // different fields add up and the last change to one field wins.
    if (!copies.contains(key)) copies.emplace(key, table.copyRow(key));
    table.patch(copies.at(key), change);
}

}  // namespace RVFramework
