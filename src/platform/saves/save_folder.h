// The data folder, held by one instance at a time, and the recovery of what is in it:
//
//   save.db        the save, with SQLite's log beside it while the game runs. It may be a link, as players
//                  make to keep the save in a synced folder: then the save, its log and its drafts are all
//                  where the link leads, and that folder is held too
//   save.key       the key that seals its guarded values
//   last-good.db   a recent copy that carries its own key, so that the two cannot part
//   damaged-N/     whatever could not be used, as it was found
//
// Files only ever appear whole or move whole, so a recovery that is cut short is finished by the next start.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/saves/folder_locks.h"
#include "platform/saves/save_entry.h"
#include "platform/saves/save_notice.h"

struct LoadedSave {
    SaveKey key;
    SaveEntries entries;
    std::optional<SaveNotice> notice;
};

class SaveFolder {
public:
    // Makes the folder if need be, and clears away the drafts of writes that were cut short. Throws when
    // it cannot, or when another instance holds it.
    explicit SaveFolder(const std::string& path);
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    // Leaves a sound save and its key in the folder: the one found, the last good copy, or a new one.
    LoadedSave Load() const;
    void KeepCopy(const SaveKey& key, const SaveEntries& entries) const;

    // Where the save really is, past any link.
    std::string SavePath() const;

private:
    LoadedSave Restore(SaveKey key, SaveEntries entries) const;
    LoadedSave StartAfresh() const;
    void Install(const LoadedSave& save) const;
    std::vector<std::filesystem::path> FilesOfSave() const;
    void SetAside(const std::vector<std::filesystem::path>& files) const;

    std::filesystem::path folder;
    std::filesystem::path savePath;
    FolderLocks locks;
};
