#include "framework/language/device_language.h"

#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/ports/saves.h"
#include "framework/language/language_manager.h"

std::string InDeviceLanguage(const Tr& literal) {
    switch (CurrentPorts().device.Language()) {
        case SystemLanguage::ChineseSimplified:
            return std::string(literal.chinese);
        case SystemLanguage::ChineseTraditional:
            return std::string(literal.traditional);
        default:
            return std::string(literal.english);
    }
}

std::string InStoredOrDeviceLanguage(const Tr& literal) {
    return GuardedPrefs().HasKey(LanguageManager::languageString) ? literal.Text()
                                                                  : InDeviceLanguage(literal);
}
