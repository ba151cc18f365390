#include "platform/saves/save_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/saves/save_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSave = "save.db";
constexpr const char* kLog = "save.db-wal";
constexpr const char* kKey = "save.key";
constexpr const char* kCopy = "last-good.db";
constexpr unsigned kKeyPermissions = 0600;

// The save goes first: left behind without its log, it could pass for sound.
std::vector<std::string> FilesOfSave() {
    return {kSave, kLog, "save.db-shm", "save.db-journal", kKey};
}

bool Fits(const SaveKey& key, const std::optional<SaveContents>& contents) {
    return contents && contents->fingerprint == key.Fingerprint();
}

fs::path MakeUnusedFolder(const fs::path& parent) {
    for (int number = 1;; ++number) {
        fs::path candidate = parent / fmt::format("damaged-{}", number);
        if (!fs::exists(candidate) && fs::create_directory(candidate)) return candidate;
    }
}

}  // namespace

SaveFolder::SaveFolder(const std::string& path) : folder(fs::absolute(path)) {
    fs::create_directories(folder);
    // A lock on the folder itself needs no writing, and dies with the process.
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) throw std::system_error(errno, std::generic_category());
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        throw Failure("the game is already running there");
    }
}

SaveFolder::~SaveFolder() {
    close(lock);
}

LoadedSave SaveFolder::Load() const {
    const SaveKey key(ReadFile(folder / kKey).value_or(""));
    const auto save = ReadSaveFile(SavePath());
    if (Fits(key, save)) return {key, save->entries};

    const auto copy = ReadSaveFile(folder / kCopy);
    const SaveKey spareKey(copy ? copy->spareKey : "");
    if (!Fits(spareKey, copy)) return StartAfresh();
    if (!Fits(spareKey, save)) return Restore(spareKey, copy->entries);

    // Only the key was lost, so the copy can be brought up to date first and no progress goes.
    KeepCopy(spareKey, save->entries);
    return Restore(spareKey, save->entries);
}

void SaveFolder::KeepCopy(const SaveKey& key, const SaveEntries& entries) const {
    WriteSaveFile(folder / kCopy, {key.Fingerprint(), key.Bytes(), entries});
}

std::string SaveFolder::SavePath() const {
    return folder / kSave;
}

LoadedSave SaveFolder::Restore(SaveKey key, SaveEntries entries) const {
    LoadedSave restored{std::move(key), std::move(entries), SaveNotice::Restored};
    SetAside(FilesOfSave());
    Install(restored);
    Log::Warning("The save was restored from its last good copy.");
    return restored;
}

LoadedSave SaveFolder::StartAfresh() const {
    LoadedSave fresh{SaveKey::Generate()};
    auto files = FilesOfSave();
    files.push_back(kCopy);
    if (fs::exists(folder / kSave) || fs::exists(folder / kLog) || fs::exists(folder / kCopy)) {
        fresh.notice = SaveNotice::StartedAfresh;
        SetAside(files);
    } else {
        // A key on its own is what a first start leaves when it is cut short: it guards nothing, so nothing
        // was lost and nothing need be kept or reported.
        for (const std::string& name : files)
            fs::remove(folder / name);
    }
    Install(fresh);
    return fresh;
}

// The save comes last, so that it is never there without its key.
void SaveFolder::Install(const LoadedSave& save) const {
    ReplaceFile(folder / kKey, save.key.Bytes(), kKeyPermissions);
    WriteSaveFile(SavePath(), {.fingerprint = save.key.Fingerprint(), .entries = save.entries});
}

void SaveFolder::SetAside(const std::vector<std::string>& names) const {
    fs::path aside;
    for (const std::string& name : names) {
        if (!fs::exists(folder / name)) continue;
        if (aside.empty()) aside = MakeUnusedFolder(folder);
        fs::rename(folder / name, aside / name);
    }
    if (aside.empty()) return;
    Log::Warning(fmt::format("The save cannot be used as it was found; it is kept in {}.", aside.string()));
}
