// Copies and patches the rows of a table that is known only by its name.
#pragma once

#include <any>
#include <string_view>

struct ModifyExcelData;

struct PatchableTable {
    std::string_view name;
    // A deep copy of the row. Throws std::out_of_range if there is none.
    std::any (*copyRow)(int key);
    // Sets the field that `change` names in such a copy. Throws, leaving the copy as it was, for an unknown
    // field, an index outside the list or a value that does not parse.
    void (*patch)(std::any& copy, const ModifyExcelData& change);

    // Throws std::out_of_range unless a table of serializable rows with integer keys has that name.
    static const PatchableTable& Named(std::string_view name);
};
