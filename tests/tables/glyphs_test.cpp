// No text of any table may come out as an empty box.
#include <gtest/gtest.h>

#include "engine/base/utf8.h"
#include "platform/text/typeface.h"
#include "tables/cards_info.h"
#include "tables/language_data.h"
#include "tables/language_info.h"
#include "tables/strengthen_card_info.h"

namespace {

bool IsTraditional(std::string_view column) {
    return column.starts_with("Traditional") || column.starts_with("Tranditional") ||
           column == "traditionalchinese";
}

template <class Record>
std::string CharactersWithoutGlyph(Fonts& fonts) {
    std::u32string missing;
    for (const auto& key : Record::GetKeys()) {
        for (const auto& [column, text] : Record::GetDictionary(key)) {
            const Script script = IsTraditional(column) ? Script::Traditional : Script::Simplified;
            for (const char32_t character : DecodeUtf8(text)) {
                if (character != U'\n' && !fonts.HasGlyph(character, script)) missing += character;
            }
        }
    }
    return EncodeUtf8(missing);
}

TEST(TableTexts, EveryCharacterHasAGlyphInTheFontOfItsLanguage) {
    Typeface typeface;
    ASSERT_FALSE(typeface.HasGlyph(U'\U0010FFFD', Script::Simplified));
    EXPECT_EQ(CharactersWithoutGlyph<CardsInfo>(typeface), "");
    EXPECT_EQ(CharactersWithoutGlyph<StrengthenCardInfo>(typeface), "");
    EXPECT_EQ(CharactersWithoutGlyph<LanguageInfo>(typeface), "");
    EXPECT_EQ(CharactersWithoutGlyph<LanguageData>(typeface), "");
}

}  // namespace
