// No text of any table may come out as an empty box.
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/utf8.h"
#include "platform/text/typeface.h"
#include "support/test_world.h"
#include "tables/cards_info.h"
#include "tables/creature_data.h"
#include "tables/frame_data.h"
#include "tables/hero_info.h"
#include "tables/language_data.h"
#include "tables/language_info.h"
#include "tables/modify_excel_data.h"
#include "tables/store_data.h"
#include "tables/strengthen_card_info.h"
#include "tables/style_data.h"

namespace {

// Decides by column name which script a text is drawn in. Case matters to starts_with, so the
// lowercase column is matched separately.
bool IsTraditional(std::string_view column) {
    return column.starts_with("Traditional") || column.starts_with("Tranditional") ||
           column == "traditionalchinese";
}

// Walks every column of every row, numbers and ids included, and returns the characters that
// cannot be drawn, so a failing test prints them. A character is repeated for each place it
// occurs; an empty result means that none is missing.
template <class Record>
std::string CharactersWithoutGlyph(Fonts& fonts) {
    std::u32string missing;
    for (const auto& key : Record::GetKeys()) {
        for (const auto& [column, text] : Record::GetDictionary(key)) {
            const Script script = IsTraditional(column) ? Script::Traditional : Script::Simplified;
            for (const char32_t character : DecodeUtf8(text)) {
                // A line break is not drawn and needs no glyph.
                if (character != U'\n' && !fonts.HasGlyph(character, script)) missing += character;
            }
        }
    }
    return EncodeUtf8(missing);
}

// The two resource-loaded tables read the files that the build ships, and so need a world.
struct TableTexts : testing::Test, TestWorld {
    // The files go under the asset paths from which the tables load, before any lookup. If a file
    // cannot be read, value() throws and the test fails instead of checking nothing.
    TableTexts() {
        for (const std::string name : {"ModifyExcelData", "StyleData"}) {
            assets.data["data/" + name] = ReadFile(TABLE_RESOURCES "/" + name + ".bytes").value();
        }
    }

    Typeface typeface;
};

TEST_F(TableTexts, EveryCharacterHasAGlyphInTheFontOfItsLanguage) {
    // Shows first that the typeface can say no; if it claimed every character, all the checks
    // below would pass without meaning.
    ASSERT_FALSE(typeface.HasGlyph(U'\U0010FFFD', Script::Simplified));
    EXPECT_EQ(CharactersWithoutGlyph<CardsInfo>(typeface), "");
    EXPECT_EQ(CharactersWithoutGlyph<HeroInfo>(typeface), "");
    EXPECT_EQ(CharactersWithoutGlyph<StrengthenCardInfo>(typeface), "");
    EXPECT_EQ(CharactersWithoutGlyph<StoreData>(typeface), "");
    EXPECT_EQ(CharactersWithoutGlyph<FrameData>(typeface), "");
    EXPECT_EQ(CharactersWithoutGlyph<LanguageInfo>(typeface), "");
    EXPECT_EQ(CharactersWithoutGlyph<LanguageData>(typeface), "");
    EXPECT_EQ(CharactersWithoutGlyph<CreatureData>(typeface), "");
    // An empty table would have no missing glyphs either, so both resource tables must hold rows
    // before their result counts.
    ASSERT_GT(StyleData::GetNum(), 0);
    ASSERT_GT(ModifyExcelData::GetNum(), 0);
    EXPECT_EQ(CharactersWithoutGlyph<StyleData>(typeface), "");
    EXPECT_EQ(CharactersWithoutGlyph<ModifyExcelData>(typeface), "");
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
