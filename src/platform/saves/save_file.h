// The SQLite format shared by the save and its last good copy.
#pragma once

#include <SQLiteCpp/Database.h>

#include <optional>
#include <string>

#include "platform/saves/save_entry.h"

struct SaveContents {
    std::string fingerprint;  // of the key that sealed the entries
    std::string spareKey;     // only the last good copy carries its key
    SaveEntries entries;
};

// Reads a file without changing it. Nothing when it is missing or damaged; throws when it is merely out
// of reach, since then it may well be sound.
std::optional<SaveContents> ReadSaveFile(const std::string& path);

// Replaces the file whole or not at all.
void WriteSaveFile(const std::string& path, const SaveContents& contents);

// An existing save, open for writing.
class OpenSave {
public:
    explicit OpenSave(const std::string& path);

    // In one transaction, moves `rejected` to a table of their own and then makes the changes.
    void Write(const SaveEntries& rejected, const SaveChanges& changes);

private:
    SQLite::Database database;
};
