// Something that happened to the save and that the player should hear of.
#pragma once

enum class SaveNotice {
    Restored,       // the save was damaged and the last good copy took its place
    StartedAfresh,  // the save was damaged and nothing could be restored
    CannotWrite,    // progress is held in memory while writing is tried again
    WritingAgain,   // what was held has been written
};
