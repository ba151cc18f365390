// Tells which language the player has chosen.
#pragma once

#include <string>

#include "engine/scene/component.h"

struct Tr;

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
    // A Chinese that names no script counts as English, like any language that the game lacks.
    static LanguageType DeviceLanguageType();
    static int CodeOf(LanguageType language);
    // English for a value that names no language.
    static std::string TextIn(LanguageType language, const Tr& literal);

    // Each stores the language and quits, so that the next start is in one language throughout.
    void SetChinese();
    void SetEnglish();
    void SetTranditionalChinese();

protected:
    void Start() override { instance = this; }
};
