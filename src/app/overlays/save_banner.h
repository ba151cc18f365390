// Tells the player, at the top of the screen, what has happened to the save.
#pragma once

#include "platform/saves/sqlite_saves.h"

// Replaces an earlier banner. Bad news stays until it is dismissed; good news leaves by itself.
void ShowSaveBanner(SaveNotice notice);
