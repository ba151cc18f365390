/*
 * Callers leave changes in a queue under the mutex, and one thread does the disk work. Each pass
 * takes the queue and merges it into two places: the full state in memory, from which the copy is
 * made, and the unwritten changes, which stay until a transaction commits. One condition variable
 * both wakes the thread and tells Flush that a pass is done.
 */
#include "platform/saves/save_writer.h"

#include <utility>

#include "platform/saves/save_folder.h"

namespace {

constexpr std::chrono::seconds kRetryPause{1};
constexpr std::chrono::seconds kCopyInterval{30};

// Runs `action`, and says why if it failed.
template <class Action>
std::optional<std::string> Attempt(Action action) {
    try {
        action();
        return std::nullopt;
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

// Where both hold a name, the newer change stays.
void Overlay(SaveChanges& older, SaveChanges&& newer) {
    for (auto& [name, entry] : newer) {
        older[name] = std::move(entry);
    }
}

}  // namespace

// The thread is the last member declared, so the others are ready before Run uses them. The folder
// is held by reference and must outlive the writer.
SaveWriter::SaveWriter(const SaveFolder& folder, SaveKey key, SaveEntries sound, SaveEntries rejected)
    : folder(folder),
      key(std::move(key)),
      entries(std::move(sound)),
      rejected(std::move(rejected)),
      thread(&SaveWriter::Run, this) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void SaveWriter::Submit(SaveChanges step) {
    const std::lock_guard lock(mutex);
    Overlay(queued, std::move(step));
    changed.notify_all();
}

bool SaveWriter::Flush() {
    std::unique_lock lock(mutex);
    ++flushesAsked;
    changed.notify_all();
    changed.wait(lock, [this] { return flushesDone == flushesAsked; });
    return !behind;
}

std::optional<std::string> SaveWriter::Problem() const {
    const std::lock_guard lock(mutex);
    return problem;
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex);
    for (bool closing = false; !closing;) {
        // While the save is behind, new changes do not wake the thread, so retries keep to the
        // pause. The timeout also brings a pass when nothing is queued, which is how a copy that
        // falls due gets made.
        changed.wait_for(lock, kRetryPause, [this] {
            return stopping || flushesDone != flushesAsked || (!queued.empty() && !behind);
        });
        closing = stopping;
        // Read under the same lock as the queue, so these flushes are covered by this pass. If the
        // count goes from 1 to 2 during the write, flushesDone becomes 1 and another pass follows.
        const int flushes = flushesAsked;
        SaveChanges changes = std::exchange(queued, {});

        lock.unlock();
        Absorb(std::move(changes));
        const auto saveProblem = Attempt([this] { WriteSave(); });
        const auto copyProblem = Attempt([this, closing] { RefreshCopy(closing); });
        if (saveProblem) save.reset();  // a file opened while it was read-only would stay so
        lock.lock();

        problem = saveProblem ? saveProblem : copyProblem;
        behind = saveProblem.has_value();
        flushesDone = flushes;
        changed.notify_all();
    }
}

void SaveWriter::Absorb(SaveChanges changes) {
    for (const auto& [name, entry] : changes) {
        if (entry) {
            entries[name] = *entry;
        } else {
            entries.erase(name);
        }
        copyIsStale = true;
    }
    Overlay(unwritten, std::move(changes));
}

void SaveWriter::WriteSave() {
    if (unwritten.empty() && rejected.empty()) return;
    if (!save) save.emplace(folder.SavePath());
    save->Write(rejected, unwritten);
    // Reached only if Write did not throw; otherwise both sets stay, and later changes are laid
    // over them.
    rejected.clear();
    unwritten.clear();
}

// The copy is made from memory, so damage that comes to the save during play cannot spread to it.
void SaveWriter::RefreshCopy(bool closing) {
    const auto now = std::chrono::steady_clock::now();
    if (!copyIsStale || (now < copyDue && !closing)) return;
    folder.KeepCopy(key, entries);
    // Set only after the copy succeeds, so a failed one is tried again on the next pass.
    copyIsStale = false;
    copyDue = now + kCopyInterval;
}
