// The shape that the fixed tables share. A record derives from Table and describes its columns once, in
// `Columns`; its source file supplies the rows through table_reader.h. Rows are built at the first lookup.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One row as pairs of column name and value text, in column order.
using RowTexts = std::vector<std::pair<std::string, std::string>>;

template <class Record, class Key>
class TableReader;

template <class Record, class Key = int>
class Table {
public:
    // The row, which lives as long as the process; null, after logging an error, if there is none.
    static const Record* GetData(const Key& ID);
    // Throws std::out_of_range, after logging an error, if there is no such row.
    static RowTexts GetDictionary(const Key& key);
    static int GetNum();
    // In table order.
    static std::vector<Key> GetKeys();

private:
    static const TableReader<Record, Key>& Reader();
    static std::vector<Record> Rows();
};
