// Locks on the folders that hold a save, so that two instances of the game never write it at once.
#pragma once

#include <filesystem>
#include <vector>

class FolderLocks {
public:
    FolderLocks() = default;
    ~FolderLocks();
    FolderLocks(const FolderLocks&) = delete;
    FolderLocks& operator=(const FolderLocks&) = delete;

    // Throws Failure when another instance holds the folder. A file system that keeps no locks is
    // reported once, and the game goes on without.
    void Take(const std::filesystem::path& folder);

private:
    std::vector<int> files;
    bool warned = false;
};
