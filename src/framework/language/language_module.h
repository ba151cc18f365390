// A language service of its own, over the legacy text table. The game's language is LocalModule's.
#pragma once

#include <string>

#include "framework/modules/root_module.h"

namespace RVGame {

class LanguageModule : public Module<LanguageModule> {
public:
    void Init() override { LoadMessage(); }

    // Stores the device's language first if none is stored.
    void LoadMessage();
    void SaveMessage() const;
    // The language is a choice, not progress, so a reset leaves it alone.
    void ClearAll() {}

    // Numbered as LanguageManager::LanguageType; any other number reads as English.
    int GetLanguageState() const { return languageState; }
    void SetLanguageState(int state);

    // The text of that key, or the key itself when the table lacks it.
    std::string GetLanguage(const std::string& language) const;

private:
    static constexpr const char* save = "LANGUAGESAVE";

    int languageState = 0;
};

}  // namespace RVGame
