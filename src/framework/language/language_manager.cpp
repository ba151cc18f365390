/*
 * Translates between the stored language code, the LanguageType and the device's own language, and
 * picks a literal's text by LanguageType. The getters only read. The three setters share one path
 * that writes the code and then quits, so a running game does not go on after a change made here.
 */
#include "framework/language/language_manager.h"

#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/ports/saves.h"
#include "engine/scene/application.h"
#include "framework/language/tr.h"

namespace {

void StoreAndQuit(int code) {
    GuardedPrefs().SetInt(LanguageManager::languageString, code);
    Application::Quit();
}

}  // namespace

LanguageManager::LanguageType LanguageManager::GetLanguageType() {
    // English has no case of its own: its code takes the default branch, together with codes that
    // name no language.
    switch (GuardedPrefs().GetInt(languageString)) {
        case LanguageCode::kChinese:
            return LanguageType::Chinese;
        case LanguageCode::kTraditionalChinese:
            return LanguageType::TraditionalChinese;
        default:
            return LanguageType::English;
    }
}

LanguageManager::LanguageType LanguageManager::DeviceLanguageType() {
    switch (CurrentPorts().device.Language()) {
        case SystemLanguage::ChineseSimplified:
            return LanguageType::Chinese;
        case SystemLanguage::ChineseTraditional:
            return LanguageType::TraditionalChinese;
        default:
            return LanguageType::English;
    }
}

int LanguageManager::CodeOf(LanguageType language) {
    // Chinese, English and TraditionalChinese are 0, 1 and 2 here and 1, 2 and 3 in the store, so
    // English gives 1 + 1 = 2. Reordering either list alone would store the wrong language.
    return LanguageCode::kChinese + static_cast<int>(language);  // both count the languages in one order
}

std::string LanguageManager::TextIn(LanguageType language, const Tr& literal) {
    switch (language) {
        case LanguageType::Chinese:
            return std::string(literal.chinese);
        case LanguageType::TraditionalChinese:
            return std::string(literal.traditional);
        default:
            return std::string(literal.english);
    }
}

void LanguageManager::SetChinese() {
    StoreAndQuit(LanguageCode::kChinese);
}

void LanguageManager::SetEnglish() {
    StoreAndQuit(LanguageCode::kEnglish);
}

void LanguageManager::SetTranditionalChinese() {
    StoreAndQuit(LanguageCode::kTraditionalChinese);
}
