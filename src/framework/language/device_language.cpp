/*
 * Picks one of a literal's three texts by the device's language, either outright or only while the
 * guarded store holds no language entry.
 */
#include "framework/language/device_language.h"

#include "engine/ports/saves.h"
#include "framework/language/language_manager.h"

std::string InDeviceLanguage(const Tr& literal) {
    return LanguageManager::TextIn(LanguageManager::DeviceLanguageType(), literal);
}

std::string InStoredOrDeviceLanguage(const Tr& literal) {
    return GuardedPrefs().HasKey(LanguageManager::languageString) ? literal.Text()
                                                                  : InDeviceLanguage(literal);
}
