// Keeps patched copies of table rows, as the rows of ModifyExcelData describe them. The tables themselves
// never change, and only the resource-loaded ones answer with these copies.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/modules/root_module.h"

namespace RVFramework {

class ModifyExcelModule : public Module<ModifyExcelModule> {
public:
    // Loads the override table.
    void Init() override;

    // The patched copy of a row of the table named `excel`, or null. It lasts until the next SetModifyList.
    const std::any* GetModifyedData(std::string_view excel, int key) const;
    // Rows under an enum, text or float key are never overridden.
    const std::any* GetModifyedData(std::string_view /*excel*/, const auto& /*key*/) const { return nullptr; }

    // Drops all copies and applies these override rows in turn. A row that cannot be applied throws; those
    // before it keep their effect.
    void SetModifyList(const std::vector<int>& modifylist);

private:
    void Apply(int overrideId);

    std::map<std::string, std::map<int, std::any>, std::less<>> exceldict;
};

}  // namespace RVFramework
