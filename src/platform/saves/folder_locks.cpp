/*
 * Opens each folder it is given and takes an exclusive flock through the descriptor, which stays
 * open until the object is destroyed. The warned flag is shared by the calls, so a second folder
 * that cannot be locked adds no second warning.
 */
#include "platform/saves/folder_locks.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/base/failure.h"
#include "engine/base/log.h"

FolderLocks::~FolderLocks() {
    for (const int file : files) {
        close(file);
    }
}

// A lock on the folder itself needs no writing, and dies with the process.
void FolderLocks::Take(const std::filesystem::path& folder) {
    const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) throw std::system_error(errno, std::generic_category());
    // Recorded before the lock is tried, so the destructor closes the descriptor even when Take
    // throws below.
    files.push_back(file);
    if (flock(file, LOCK_EX | LOCK_NB) == 0) return;

    const int error = errno;
    if (error == EWOULDBLOCK) throw Failure("the game is already running there");
    if (warned) return;
    warned = true;
    Log::Warning(
        fmt::format("{} cannot be locked ({}), so nothing keeps a second copy of the game from "
                    "using the save at the same time.",
                    folder.string(), std::strerror(error)));
}
