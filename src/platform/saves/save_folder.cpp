#include "platform/saves/save_folder.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/saves/save_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSave = "save.db";
constexpr const char* kKey = "save.key";
constexpr const char* kCopy = "last-good.db";
constexpr const char* kLog = "-wal";  // SQLite's files are named for the save that they belong to
constexpr unsigned kKeyPermissions = 0600;
constexpr int kMostLinks = 40;  // as the kernel allows, against a loop of links

bool Fits(const SaveKey& key, const std::optional<SaveContents>& contents) {
    return contents && contents->fingerprint == key.Fingerprint();
}

fs::path MakeUnusedFolder(const fs::path& parent) {
    for (int number = 1;; ++number) {
        fs::path candidate = parent / fmt::format("damaged-{}", number);
        if (!fs::exists(candidate) && fs::create_directory(candidate)) return candidate;
    }
}

// Where a link leads, even when nothing is there yet.
fs::path Resolve(fs::path path) {
    for (int hop = 0; hop < kMostLinks && fs::is_symlink(path); ++hop) {
        path = path.parent_path() / fs::read_symlink(path);
    }
    return fs::weakly_canonical(path);
}

// SQLite keeps the log and its other files beside the save, where a link to the save leads.
fs::path Beside(fs::path save, const char* suffix) {
    return save += suffix;
}

// Only the drafts that the game's own writes leave, never another file.
void RemoveDrafts(const fs::path& folder, const std::vector<std::string>& names) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename();
        const bool isDraft =
            std::ranges::any_of(names, [&name](const auto& of) { return IsDraftOf(name, of); });
        if (isDraft && entry.symlink_status(error).type() == fs::file_type::regular) fs::remove(entry, error);
    }
}

}  // namespace

SaveFolder::SaveFolder(const std::string& path) : folder(fs::absolute(path)) {
    fs::create_directories(folder);
    savePath = Resolve(folder / kSave);
    locks.Take(folder);
    if (savePath.parent_path() != fs::canonical(folder)) locks.Take(savePath.parent_path());

    // A kill while a file was being replaced leaves the draft of it behind.
    RemoveDrafts(folder, {kSave, kKey, kCopy});
    RemoveDrafts(savePath.parent_path(), {savePath.filename()});  // where a link to the save leads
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
    return savePath;
}

// The save goes first: left behind without its log, it could pass for sound.
std::vector<fs::path> SaveFolder::FilesOfSave() const {
    return {savePath, Beside(savePath, kLog), Beside(savePath, "-shm"), Beside(savePath, "-journal"),
            folder / kKey};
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
    files.push_back(folder / kCopy);
    if (fs::exists(savePath) || fs::exists(Beside(savePath, kLog)) || fs::exists(folder / kCopy)) {
        fresh.notice = SaveNotice::StartedAfresh;
        SetAside(files);
    } else {
        // A key on its own is what a first start leaves when it is cut short: it guards nothing, so nothing
        // was lost and nothing need be kept or reported.
        for (const fs::path& file : files)
            fs::remove(file);
    }
    Install(fresh);
    return fresh;
}

// The save comes last, so that it is never there without its key.
void SaveFolder::Install(const LoadedSave& save) const {
    ReplaceFile(folder / kKey, save.key.Bytes(), kKeyPermissions);
    WriteSaveFile(SavePath(), {.fingerprint = save.key.Fingerprint(), .entries = save.entries});
}

void SaveFolder::SetAside(const std::vector<fs::path>& files) const {
    fs::path aside;
    try {
        for (const fs::path& file : files) {
            if (!fs::exists(file)) continue;
            if (aside.empty()) aside = MakeUnusedFolder(folder);
            MoveFile(file, aside / file.filename());  // the save may be on another disk, where a link leads
        }
    } catch (...) {
        // Only an empty folder goes: it would tell of a save that was never set aside.
        std::error_code notEmpty;
        if (!aside.empty()) fs::remove(aside, notEmpty);
        throw;
    }
    if (aside.empty()) return;
    Log::Warning(fmt::format("The save cannot be used as it was found; it is kept in {}.", aside.string()));
}
