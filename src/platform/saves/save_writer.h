// Stores changes on a thread of its own, tries again while that fails, and keeps the last good copy fresh.
// Steps that pile up behind a slow disk share a transaction; no step is ever split over two.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/saves/save_entry.h"
#include "platform/saves/save_file.h"

class SaveFolder;

class SaveWriter {
public:
    // `sound` and `rejected` are, between them, what the save holds now.
    SaveWriter(const SaveFolder& folder, SaveKey key, SaveEntries sound, SaveEntries rejected);
    // Makes a last attempt at whatever is unwritten, and refreshes the copy.
    ~SaveWriter();

    const SaveKey& Key() const { return key; }

    void Submit(SaveChanges step);
    // Waits for one attempt at everything submitted. False when some of it is still unwritten.
    bool Flush();
    // Why the latest attempt failed, if it did.
    std::optional<std::string> Problem() const;

private:
    void Run();
    void Absorb(SaveChanges changes);
    void WriteSave();
    void RefreshCopy(bool closing);

    const SaveFolder& folder;
    const SaveKey key;

    // The writing thread's own.
    std::optional<OpenSave> save;
    SaveEntries entries;
    SaveEntries rejected;
    SaveChanges unwritten;
    bool copyIsStale = true;
    std::chrono::steady_clock::time_point copyDue;

    // Shared, under the mutex.
    mutable std::mutex mutex;
    std::condition_variable changed;
    SaveChanges queued;
    std::optional<std::string> problem;
    bool behind = false;
    int flushesAsked = 0;
    int flushesDone = 0;
    bool stopping = false;

    std::thread thread;
};
