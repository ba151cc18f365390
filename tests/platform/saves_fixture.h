// A data folder, and the things that can be done to it behind the game's back.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/base/files.h"
#include "platform/saves/sqlite_saves.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

class SavesFixture : public testing::Test {
protected:
    std::string In(const std::string& name) const { return folder + "/" + name; }

    void SaveCoins(int coins) const { SqliteSaves(folder).guarded.SetInt("coins", coins); }
    int SavedCoins() const { return SqliteSaves(folder).guarded.GetInt("coins"); }

    void Overwrite(const std::string& name, const std::string& bytes) const {
        std::ofstream(In(name), std::ios::binary) << bytes;
    }
    SQLite::Database OpenDirectly() const { return {In("save.db"), SQLite::OPEN_READWRITE}; }

    // Moves the save to the synced folder and leaves a relative link to it in its place, as players do.
    // The synced folder may be on another disk.
    void LinkSave() const {
        std::filesystem::create_directories(synced);
        std::filesystem::copy_file(In("save.db"), LinkedSave());
        std::filesystem::remove(In("save.db"));
        std::filesystem::create_symlink(std::filesystem::relative(LinkedSave(), folder), In("save.db"));
    }
    std::string LinkedSave() const { return synced + "/island.db"; }

    TemporaryFolder temporary;
    const std::string folder = temporary / "存档 100%?#";  // nothing in a path may be taken for syntax
    const std::string synced = temporary / "synced";
    CapturedLog log;
};
