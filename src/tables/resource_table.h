// The shape of a table whose rows come from the resource "data/" followed by its name. It answers like a
// fixed Table, except that a row patched by ModifyExcelModule is given in place of the stored one.
//
// The first call loads the resource. If that fails, the error reaches that caller and the table stays empty.
#pragma once

#include "tables/table.h"

// What such a resource holds: a dictionary from key to row, in table order.
template <class Record>
using StoredRows = std::vector<std::pair<int, Record>>;

template <class Record>
class ResourceTable {
public:
    static const Record* GetData(int ID);
    static RowTexts GetDictionary(int key);
    static int GetNum();
    static std::vector<int> GetKeys();
    // Only loads the table: resources are written by the build, never by the game.
    static void SaveToFile(const std::string& path);
};
