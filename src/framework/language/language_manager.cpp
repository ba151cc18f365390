#include "framework/language/language_manager.h"

#include "engine/ports/saves.h"
#include "engine/scene/application.h"

namespace {

void StoreAndQuit(int code) {
    GuardedPrefs().SetInt(LanguageManager::languageString, code);
    Application::Quit();
}

}  // namespace

LanguageManager::LanguageType LanguageManager::GetLanguageType() {
    switch (GuardedPrefs().GetInt(languageString)) {
        case LanguageCode::kChinese:
            return LanguageType::Chinese;
        case LanguageCode::kTraditionalChinese:
            return LanguageType::TraditionalChinese;
        default:
            return LanguageType::English;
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
