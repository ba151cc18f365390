#include "framework/language/language_module.h"

#include <algorithm>

#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/ports/saves.h"
#include "framework/language/language_manager.h"
#include "tables/language_data.h"

namespace RVGame {
namespace {

using LanguageType = LanguageManager::LanguageType;

LanguageType DeviceLanguage() {
    switch (CurrentPorts().device.Language()) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return LanguageType::Chinese;
        case SystemLanguage::ChineseTraditional:
            return LanguageType::TraditionalChinese;
        default:
            return LanguageType::English;
    }
}

}  // namespace

void LanguageModule::LoadMessage() {
    if (!PlainPrefs().HasKey(save)) SetLanguageState(static_cast<int>(DeviceLanguage()));
    languageState = PlainPrefs().GetInt(save);
}

void LanguageModule::SaveMessage() const {
    PlainPrefs().SetInt(save, languageState);
}

void LanguageModule::SetLanguageState(int state) {
    languageState = state;
    SaveMessage();
}

std::string LanguageModule::GetLanguage(const std::string& language) const {
    if (std::ranges::count(LanguageData::GetKeys(), language) == 0) return language;
    const LanguageData& row = *LanguageData::GetData(language);
    switch (static_cast<LanguageType>(languageState)) {
        case LanguageType::Chinese:
            return row.chinese;
        case LanguageType::TraditionalChinese:
            return row.traditionalchinese;
        default:
            return row.english;
    }
}

}  // namespace RVGame
