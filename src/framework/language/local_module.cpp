/*
 * Fills a map from key to text once, in Init, and answers lookups from it. Init also picks the
 * typeface's script and hands Local to TextEx as the translator for other widgets. A later
 * ChangeLanguage alters the store but not the map.
 */
#include "framework/language/local_module.h"

#include "engine/ports/saves.h"
#include "engine/scene/world.h"
#include "framework/language/language_manager.h"
#include "framework/language/text_ex.h"
#include "tables/language_info.h"

namespace RVGame {

void LocalModule::Init() {
    // This comes first because GetLanguageType below reads the entry: without one, a device in
    // traditional Chinese would get the simplified script.
    if (!GuardedPrefs().HasKey(LanguageManager::languageString)) {
        ChangeLanguage(LanguageManager::CodeOf(LanguageManager::DeviceLanguageType()));
    }
    for (const std::string& key : LanguageInfo::GetKeys()) {
        dic[key] = LanguageInfo::GetData(key)->Text();
    }

    const bool traditional =
        LanguageManager::GetLanguageType() == LanguageManager::LanguageType::TraditionalChinese;
    World::Current().script = traditional ? Script::Traditional : Script::Simplified;
    TextEx::TranslateCall() = &Local;
}

std::string LocalModule::GetValue(const std::string& key, std::optional<std::string> def) const {
    const auto found = dic.find(key);
    // An empty `def` is still a default and is returned as it is.
    return found == dic.end() ? std::move(def).value_or(key) : found->second;
}

std::string LocalModule::Local(const std::string& key, std::optional<std::string> def) {
    return Instance().GetValue(key, std::move(def));
}

void LocalModule::ChangeLanguage(int language) {
    GuardedPrefs().SetInt(LanguageManager::languageString, language);
}

}  // namespace RVGame
