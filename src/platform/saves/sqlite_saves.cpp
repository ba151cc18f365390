/*
 * Keeps the plain and guarded values in memory and passes their changes to a background writer.
 * Construction recovers the save, decodes both stores and only then starts the writer with the
 * sound and the rejected entries. Commit hands over what is unsaved without waiting for the disk,
 * while Flush also waits for an attempt. Both poll the writer for trouble, which queues up as
 * notices for TakeNotice to give out in order.
 */
#include "platform/saves/sqlite_saves.h"

#include <fmt/format.h>

#include <cstdlib>
#include <system_error>

#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "platform/saves/save_folder.h"
#include "platform/saves/save_writer.h"

namespace {

constexpr std::string_view kFolderName = "isle-of-sixteen";

// Takes the store's sound values from the save. Entries that fail move from the save to `rejected`.
PreferenceStore ReadStore(std::string_view store, LoadedSave& save, SaveEntries& rejected) {
    PreferenceStore::Values values;
    for (const auto& [name, entry] : save.entries) {
        if (name.store != store) continue;
        if (auto value = DecodeEntry(name, entry, save.key)) {
            values[name.key] = std::move(*value);
        } else {
            Log::Warning(fmt::format(
                "The saved value {:?} was altered; it is kept aside and read as missing.", name.key));
            rejected[name] = entry;
        }
    }
    // Erased after the loop, since erasing inside it would invalidate the iterator in use.
    std::erase_if(save.entries, [&rejected](const auto& entry) { return rejected.contains(entry.first); });
    return PreferenceStore(std::move(values));
}

void CollectUnsaved(std::string_view store, const PreferenceStore& values, const SaveKey& key,
                    SaveChanges& step) {
    for (const auto& [valueKey, written] : values.Unsaved()) {
        const EntryName name{std::string(store), valueKey};
        // An empty optional tells the writer to delete the name. For a written key the value must
        // still be in All(), or at() throws.
        step[name] =
            written ? std::optional(EncodeEntry(name, values.All().at(valueKey), key)) : std::nullopt;
    }
}

// The standard library's file errors name its own functions, which mean nothing to a player.
std::string PlainReason(const std::exception& failure) {
    // This catches std::filesystem errors too, as they derive from system_error.
    const auto* systemError = dynamic_cast<const std::system_error*>(&failure);
    return systemError ? systemError->code().message() : failure.what();
}

}  // namespace

SqliteSaves::SqliteSaves(const std::string& dataFolder) {
    try {
        folder = std::make_unique<SaveFolder>(dataFolder);
        LoadedSave save = folder->Load();
        if (save.notice) notices.push_back(*save.notice);

        SaveEntries rejected;
        // Both stores must be read before the writer is made, because each call moves bad entries
        // out of the save and adds them to the same rejected set. An entry of some other store is
        // not decoded, but stays in the save's entries.
        plain = ReadStore(kPlainStore, save, rejected);
        guarded = ReadStore(kGuardedStore, save, rejected);
        writer =
            std::make_unique<SaveWriter>(*folder, save.key, std::move(save.entries), std::move(rejected));
    } catch (const std::exception& failure) {
        throw Failure(fmt::format("cannot use the data folder {}: {}", dataFolder, PlainReason(failure)));
    }
}

SqliteSaves::~SqliteSaves() {
    Log::Guarded([this] {
        if (!Flush()) Log::Error("The latest progress could not be saved; the earlier save is kept.");
    });
}

void SqliteSaves::Commit() {
    // Comes before the early return, so that trouble or recovery is noticed even when there is
    // nothing new to save.
    NoteWriterState();
    if (plain.Unsaved().empty() && guarded.Unsaved().empty()) return;

    // Both stores share one step, so changes made together reach the save in one transaction.
    SaveChanges step;
    CollectUnsaved(kPlainStore, plain, writer->Key(), step);
    CollectUnsaved(kGuardedStore, guarded, writer->Key(), step);
    writer->Submit(std::move(step));
    // Marked once submitted, not once on disk: from here the writer holds the changes and retries
    // them, and the next Commit sends only newer ones.
    plain.MarkSaved();
    guarded.MarkSaved();
}

bool SqliteSaves::Flush() {
    SqliteSaves::Commit();
    const bool stored = writer->Flush();
    // Asked again after the wait, so the outcome of this attempt is among the notices when Flush
    // returns.
    NoteWriterState();
    return stored;
}

std::optional<SaveNotice> SqliteSaves::TakeNotice() {
    if (notices.empty()) return std::nullopt;
    const SaveNotice notice = notices.front();
    notices.pop_front();
    return notice;
}

// A spell of failed writes is reported when it begins and when it ends, however many attempts it takes.
void SqliteSaves::NoteWriterState() {
    const auto problem = writer->Problem();
    // Only a change of state passes: if three calls find a problem, a problem and none, the first
    // queues CannotWrite, the second nothing and the third WritingAgain.
    if (problem.has_value() == failing) return;
    failing = problem.has_value();
    if (failing) {
        Log::Error(fmt::format("Cannot write {}: {}. Trying again.", folder->SavePath(), *problem));
    } else {
        Log::Warning("The save is being written again.");
    }
    notices.push_back(failing ? SaveNotice::CannotWrite : SaveNotice::WritingAgain);
}

// With XDG_DATA_HOME set to /data the folder lies under /data; if it is unset, empty or relative,
// HOME decides. The path is only put together here, not created.
std::string DefaultDataFolder() {
    // The XDG convention has a relative path ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return fmt::format("{}/{}", dataHome, kFolderName);
    const char* home = std::getenv("HOME");
    if (home && *home) return fmt::format("{}/.local/share/{}", home, kFolderName);
    throw Failure("HOME is not set; name a folder for the save with --data-dir");
}
