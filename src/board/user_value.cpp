/*
 * Reads and writes whole numbers through GuardedPrefs, under a key that takes in the uid when the
 * UserValue is built, so a later login needs a new object.
 */
#include "board/user_value.h"

#include "board/game_manager.h"
#include "engine/ports/saves.h"

std::string UserKey(std::string_view name, std::string_view suffix) {
    return std::string(name).append(GameManager::instance->uid).append(suffix);
}

bool UserValue::Exists() const {
    return GuardedPrefs().HasKey(key);
}

int UserValue::Load() const {
    return GuardedPrefs().GetInt(key);
}

int UserValue::LoadOrCreate(int initial) const {
    if (!Exists()) Save(initial);
    return Load();
}

void UserValue::Save(int value) const {
    GuardedPrefs().SetInt(key, value);
}
