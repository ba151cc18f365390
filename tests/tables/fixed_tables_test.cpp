/*
 * Pins the content of the tables against expected ids, counts and texts, so that a lost, added or
 * reordered row fails a test. The first tests go through the lookups: which keys exist, what a
 * missing one logs, and how a row is listed as text. The later ones walk whole tables and compare
 * the language columns of each row with one another. The expected numbers belong to the data and
 * have to change together with it.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/captured_log.h"
#include "tables/cards_info.h"
#include "tables/creature_data.h"
#include "tables/enemy_info.h"
#include "tables/frame_data.h"
#include "tables/hero_info.h"
#include "tables/language_data.h"
#include "tables/language_info.h"
#include "tables/store_data.h"
#include "tables/strengthen_card_info.h"

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pair;

namespace {

// Expands runs with both ends included: {{1, 3}, {7, 7}} gives 1, 2, 3, 7.
std::vector<int> Ids(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> ids;
    for (const auto& [first, last] : runs) {
        for (int id = first; id <= last; ++id) {
            ids.push_back(id);
        }
    }
    return ids;
}

bool HasPlaceholder(const std::string& text) {
    return text.find("{0}") != std::string::npos;
}

// Every number that a text quotes, in any order.
std::string Digits(std::string text) {
    std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
    // Sorting makes word order irrelevant, as translations may turn a sentence round: "3 damage,
    // 12 times" and "12 times 3 damage" both give "123". Numbers are not kept apart, so 12 and 21
    // also compare equal.
    std::ranges::sort(text);
    return text;
}

TEST(Tables, HoldAllTheirRowsInOrder) {
    // The comparison covers order as well as content; the four runs hold 46, 35, 16 and 20 cards,
    // 117 together.
    EXPECT_EQ(CardsInfo::GetKeys(), Ids({{1001, 1046}, {2001, 2035}, {3001, 3016}, {4001, 4020}}));
    EXPECT_EQ(HeroInfo::GetKeys(), Ids({{5001, 5004}}));
    EXPECT_EQ(StrengthenCardInfo::GetKeys(), Ids({{1, 15}}));
    EXPECT_EQ(StoreData::GetKeys(), Ids({{4, 6}}));
    EXPECT_EQ(CreatureData::GetKeys(), Ids({{6001, 6010}, {6100, 6277}}));
    EXPECT_EQ(FrameData::GetNum(), 7);
    EXPECT_EQ(LanguageInfo::GetNum(), 173);
    EXPECT_EQ(LanguageInfo::GetKeys().back(), "点击关闭");
    // Enemies are looked up one by one, so this proves that these ids exist, not that there are no
    // others.
    for (const int id : Ids({{1001, 1031}, {1037, 1041}, {1051, 1059}})) {
        EXPECT_NE(EnemyInfo::GetData(id), nullptr) << id;
    }
}

TEST(Tables, AMissingKeyIsLoggedAndGivesNothing) {
    CapturedLog log;
    // The first id after the run that ends at 1046. GetData answers a missing key with null, while
    // GetDictionary below throws; both log an error.
    EXPECT_EQ(CardsInfo::GetData(1047), nullptr);
    EXPECT_EQ(FrameData::GetData(FrameEnum::None), nullptr);
    // A value outside the named ones is logged as its number, whereas None is logged by name.
    EXPECT_EQ(FrameData::GetData(FrameEnum{99}), nullptr);
    EXPECT_EQ(LanguageInfo::GetData("Tu17"), nullptr);
    EXPECT_EQ(EnemyInfo::GetData(1032), nullptr);
    EXPECT_THROW(HeroInfo::GetDictionary(5005), std::out_of_range);
    // Matches every message in the order of the calls above, so one extra or missing error fails
    // too. EnemyInfo words its message differently from the other tables.
    EXPECT_THAT(log.errors,
                ElementsAre("在表格 CardsInfo中没有找到ID1047", "在表格 FrameData中没有找到IDNone",
                            "在表格 FrameData中没有找到ID99", "在表格 LanguageInfo中没有找到IDTu17",
                            "Out of Data Index GameBuffInfo1032", "在表格 HeroInfo中没有找到ID5005"));
}

TEST(Tables, ARowIsListedAsTextsInColumnOrder) {
    // Array columns are listed by their type name, not by their elements.
    EXPECT_THAT(StoreData::GetDictionary(6),
                ElementsAre(Pair("ItemID", "6"), Pair("ItemName", "一桶金币"), Pair("PayType", "DIAMOND"),
                            Pair("GetType", "COIN"), Pair("PayCount", "300"),
                            Pair("RewardID", "System.Int32[]"), Pair("RewardCount", "System.Int32[]")));
    EXPECT_THAT(CardsInfo::GetDictionary(1001),
                IsSupersetOf({Pair("HP_Max", "3"), Pair("RelicsIsRare", "False")}));
}

TEST(CardTexts, TheThreeLanguagesAgreeOnNumbersAndPlaceholders) {
    for (const int id : CardsInfo::GetKeys()) {
        SCOPED_TRACE(id);
        const CardsInfo& card = *CardsInfo::GetData(id);
        // Tests both directions: card 1022 must have no message, and every other card must have
        // one.
        EXPECT_EQ(card.CardMessage.empty(), id == 1022);
        EXPECT_EQ(card.EnglishMessage.empty(), id == 1022 || id == 1045);
        EXPECT_EQ(Digits(card.CardMessage), Digits(card.TraditionalChineseMessage));
        EXPECT_EQ(HasPlaceholder(card.CardMessage), HasPlaceholder(card.EnglishMessage));
        // Cards above 3000 may carry a placeholder, so their English digits are not compared.
        // Cards without an English text have nothing to compare.
        if (id > 3000 || card.EnglishMessage.empty()) continue;
        EXPECT_FALSE(HasPlaceholder(card.CardMessage));
        EXPECT_EQ(Digits(card.CardMessage), Digits(card.EnglishMessage));
        if (card.AP > 0) {
            EXPECT_THAT(card.EnglishMessage, testing::HasSubstr(card.AP.ToString() + " damage"));
        }
    }
}

TEST(LegacyTexts, CoverEveryShapeOfRow) {
    // The keys are fetched once and kept in the lambda. Each row can be dereferenced without a
    // null check because its key comes from the table itself.
    const auto count = [keys = LanguageData::GetKeys()](auto matches) {
        return std::ranges::count_if(keys,
                                     [&](const auto& key) { return matches(*LanguageData::GetData(key)); });
    };
    EXPECT_EQ(LanguageData::GetNum(), 2255);
    // Leaves 87 of the 2255 rows with a def text.
    EXPECT_EQ(count([](const auto& row) { return row.def.empty(); }), 2168);
    EXPECT_EQ(count([](const auto& row) { return row.english.empty(); }), 10);
    EXPECT_EQ(count([](const auto& row) { return row.chinese.empty(); }), 6);
    EXPECT_EQ(count([](const auto& row) { return row.traditionalchinese.empty(); }), 8);
    EXPECT_EQ(count([](const auto& row) { return row.key == row.chinese; }), 56);
}

}  // namespace
