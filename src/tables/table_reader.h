// The reader behind every table, and the operations of Table. Only a table's own source file includes
// this: it specialises Table::Rows and then instantiates its Table.
#pragma once

#include <stdexcept>
#include <unordered_map>

#include "engine/base/log.h"
#include "tables/cell_text.h"
#include "tables/table.h"

// Renders each cell of a row as text by walking Columns. A null row throws, so the result of a
// failed lookup can be passed straight in.
template <class Record>
RowTexts TextsOfRow(const Record* row) {
    if (!row) throw std::out_of_range(fmt::format("{} has no such row", Record::kTypeName));
    RowTexts texts;
    Record::Columns(
        [&](std::string_view name, auto field) { texts.emplace_back(name, CellText(row->*field)); });
    return texts;
}

// Keeps rows in a hash map for lookup and their keys in a separate list, because the map has no
// order of its own. Add keeps the two in step.
template <class Record, class Key>
class TableReader {
public:
    // Throws std::invalid_argument for a key that the table already holds.
    void Add(const Key& key, Record row) {
        // try_emplace leaves the first row in place when the key is taken, and the throw comes
        // before the key is listed, so a duplicate changes neither container.
        if (!root.try_emplace(key, std::move(row)).second) {
            throw std::invalid_argument(
                fmt::format("{} holds the key {} twice", Record::kTypeName, CellText(key)));
        }
        keys.push_back(key);
    }

    const Record* GetReadData(const Key& ID) const {
        // The address stays valid while more rows are added, since an unordered_map does not move
        // its elements when it rehashes.
        if (const auto found = root.find(ID); found != root.end()) return &found->second;
        Log::Error(fmt::format("在表格 {}中没有找到ID{}", Record::kTypeName, CellText(ID)));
        return nullptr;
    }

    // A missing key is logged by GetReadData, whose null then makes TextsOfRow throw.
    RowTexts GetReadDictionary(const Key& key) const { return TextsOfRow(GetReadData(key)); }
    int GetCount() const { return static_cast<int>(keys.size()); }
    const std::vector<Key>& GetDataKeys() const { return keys; }

private:
    std::unordered_map<Key, Record> root;
    std::vector<Key> keys;  // in table order
};

// A row's key is its first column.
template <class Key, class Record>
Key KeyOfRow(const Record& row) {
    const Key* key = nullptr;
    Record::Columns([&]<class Cell>(std::string_view, Cell Record::*field) {
        // Columns of other types are passed over, and the first match is kept. In LanguageInfo,
        // where all columns are strings, that is `key`. A record must have at least one column of
        // exactly the type Key.
        if constexpr (std::same_as<Cell, Key>) {
            if (!key) key = &(row.*field);
        }
    });
    return *key;
}

// For tables whose rows are written down in several families.
template <class Record>
std::vector<Record> JoinRows(std::initializer_list<std::vector<Record>> families) {
    std::vector<Record> rows;
    for (const auto& family : families) {
        // Rows are copied, because the elements of an initializer_list are const and cannot be
        // moved from.
        rows.insert(rows.end(), family.begin(), family.end());
    }
    return rows;
}

template <class Record, class Key>
const TableReader<Record, Key>& Table<Record, Key>::Reader() {
    // Built once, at the first lookup, and safe if threads race to it. If building throws, nothing
    // is kept and the next call tries again.
    static const auto instance = [] {
        TableReader<Record, Key> reader;
        for (Record& row : Rows()) {
            // Taken as a copy before the row is moved; a reference into the row would refer to a
            // moved-from string.
            const auto key = KeyOfRow<Key>(row);
            reader.Add(key, std::move(row));
        }
        return reader;
    }();
    return instance;
}

template <class Record, class Key>
const Record* Table<Record, Key>::GetData(const Key& ID) {
    return Reader().GetReadData(ID);
}

template <class Record, class Key>
RowTexts Table<Record, Key>::GetDictionary(const Key& key) {
    return Reader().GetReadDictionary(key);
}

template <class Record, class Key>
int Table<Record, Key>::GetNum() {
    return Reader().GetCount();
}

template <class Record, class Key>
std::vector<Key> Table<Record, Key>::GetKeys() {
    return Reader().GetDataKeys();
}
