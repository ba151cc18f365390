// Looks texts up by key. Its first use settles the language until the game starts again.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "framework/modules/root_module.h"

namespace RVGame {

class LocalModule : public Module<LocalModule> {
public:
    // Stores the device's language if none is stored yet, and picks the typeface's script.
    void Init() override;

    // For a key that the text table lacks: `def`, or without one the key itself.
    std::string GetValue(const std::string& key, std::optional<std::string> def = {}) const;
    static std::string Local(const std::string& key, std::optional<std::string> def = {});

    // Stores a LanguageCode for the next start.
    void ChangeLanguage(int language);

private:
    std::unordered_map<std::string, std::string> dic;
};

}  // namespace RVGame
