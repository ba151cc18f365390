// Tells which language the player has chosen.
#pragma once

#include "engine/scene/component.h"

// The values stored under LanguageManager::languageString.
namespace LanguageCode {
constexpr int kChinese = 1;
constexpr int kEnglish = 2;
constexpr int kTraditionalChinese = 3;
}  // namespace LanguageCode

class LanguageManager : public Component {
public:
    enum class LanguageType { Chinese, English, TraditionalChinese };

    static constexpr const char* languageString = "Language";
    static inline Ref<LanguageManager> instance;

    // English until a language has been stored.
    static LanguageType GetLanguageType();

    // Each stores the language and quits, so that the next start is in one language throughout.
    void SetChinese();
    void SetEnglish();
    void SetTranditionalChinese();

protected:
    void Start() override { instance = this; }
};
