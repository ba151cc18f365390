// The player's progress on disk: both preference stores in one SQLite file in the data folder.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/ports/saves.h"
#include "platform/saves/save_notice.h"

class SaveFolder;
class SaveWriter;

class SqliteSaves : public Saves {
public:
    // Loads the save, recovering it if it is damaged. Throws Failure, with a line fit for the player,
    // when the folder cannot be used or another instance is using it.
    explicit SqliteSaves(const std::string& dataFolder);
    // Commits, and waits until that is on disk.
    ~SqliteSaves() override;

    // Hands the step's writes to a thread that stores them, so that a slow disk never holds up a frame.
    void Commit() override;
    // Commits and waits for the disk. False when the writes could not be stored.
    bool Flush();

    // The oldest notice not yet taken. Cheap enough to ask every frame.
    std::optional<SaveNotice> TakeNotice();

private:
    void NoteWriterState();

    std::unique_ptr<SaveFolder> folder;
    std::unique_ptr<SaveWriter> writer;
    std::deque<SaveNotice> notices;
    bool failing = false;
};

// $XDG_DATA_HOME/isle-of-sixteen, or the same under ~/.local/share. Throws Failure when there is no home.
std::string DefaultDataFolder();
