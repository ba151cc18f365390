/*
 * Keeps a language number in the plain preferences, separate from the guarded entry that
 * LanguageManager reads, and looks texts up in LanguageData by key. Init loads the number, and
 * SetLanguageState changes and saves it in one step.
 */
#include "framework/language/language_module.h"

#include <algorithm>

#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/ports/saves.h"
#include "framework/language/language_manager.h"
#include "framework/language/tr.h"
#include "tables/language_data.h"

namespace RVGame {
namespace {

using LanguageType = LanguageManager::LanguageType;

// Here a Chinese that names no script counts as simplified.
LanguageType DeviceLanguage() {
    // DeviceLanguageType would turn this value into English, so it is caught first.
    const bool plainChinese = CurrentPorts().device.Language() == SystemLanguage::Chinese;
    return plainChinese ? LanguageType::Chinese : LanguageManager::DeviceLanguageType();
}

}  // namespace

void LanguageModule::LoadMessage() {
    // SetLanguageState also saves, so the read below finds an entry either way.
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
    // The row is dereferenced untested, so only listed keys may get past here.
    if (std::ranges::count(LanguageData::GetKeys(), language) == 0) return language;
    const LanguageData& row = *LanguageData::GetData(language);
    // Tr's order is Chinese, traditional, English, which differs from the order of LanguageType.
    return LanguageManager::TextIn(static_cast<LanguageType>(languageState),
                                   {row.chinese, row.traditionalchinese, row.english});
}

}  // namespace RVGame
