// A text that, with its switch on, takes what is written to it as a key and shows that key's translation.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/text.h"

namespace RVGame {

class TextEx : public Text {
public:
    using Translator = std::string (*)(const std::string& key, std::optional<std::string> def);

    // For other widgets that translate; null until text lookup has been used.
    static Translator& TranslateCall();

    explicit TextEx(bool localization = false) : m_Localization(localization) {}

    bool Localization() const { return m_Localization; }
    void SetLocalization(bool on) { m_Localization = on; }

    // GetText then gives the translation, not the key.
    void SetText(std::string value) override;

protected:
    void Awake() override;

private:
    static std::string Translate(const std::string& key, const std::string& def);

    std::string storekey;
    bool m_Localization;
};

}  // namespace RVGame
