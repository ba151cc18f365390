/*
 * Checks the dialogues and card names in each language. The tests pick a language by writing its
 * code to the saves, then look texts up in a fresh or a running world. Dialogues settle on a
 * language at their first lookup and keep it until a restart, while cards follow the saved choice
 * on each call.
 */
#include <gmock/gmock.h>

#include "framework/language/language_manager.h"
#include "support/test_world.h"
#include "tables/cards_info.h"
#include "tables/talk.h"

namespace {

struct TableLanguages : testing::Test, TestWorld {
    void Choose(int code) { saves.guarded.SetInt(LanguageManager::languageString, code); }
};

TEST_F(TableLanguages, EverySpokenLineBeginsWithTheNameOfItsRole) {
    // The position of a name is its role number: role 4 is Alvin. Role 0, the narration, has an
    // empty prefix that any text satisfies.
    const std::pair<int, std::vector<std::string>> namesByLanguage[] = {
        {LanguageCode::kEnglish, {"", "Martin: ", "Freud: ", "Roselle: ", "Alvin: ", "Demon King: "}},
        {LanguageCode::kChinese, {"", "马丁:", "弗洛伊德:", "罗塞尔:", "阿尔文:", "恶魔王:"}},
        {LanguageCode::kTraditionalChinese, {"", "馬丁:", "弗洛伊德:", "羅塞爾:", "阿爾文:", "惡魔王:"}},
    };
    for (const auto& [code, names] : namesByLanguage) {
        Choose(code);
        // Without a new world, the second and third rounds would still get the dialogues of the
        // first language.
        Restart();
        std::vector<std::size_t> lengths;
        for (int number = 1; number <= 5; ++number) {
            const auto& dialogue = *Talk::GetData(number);
            lengths.push_back(dialogue.size());
            for (const Talk& line : dialogue) {
                // Comparing addresses finds the first line by position: it must be narration, and
                // no later line may be.
                EXPECT_EQ(line.role == Talk::kNarration, &line == &dialogue.front());
                EXPECT_THAT(line.say, testing::StartsWith(names.at(line.role)));
            }
        }
        // Every language must have the same number of lines in each of the five dialogues.
        EXPECT_THAT(lengths, testing::ElementsAre(8, 9, 7, 8, 8));
    }
}

TEST_F(TableLanguages, DialoguesKeepTheLanguageOfTheFirstLookup) {
    EXPECT_EQ(Talk::GetData(6), nullptr);
    EXPECT_THAT(log.errors, testing::ElementsAre("Out of Data Index GameBuffInfo6"));
    const std::vector<Talk>* third = Talk::GetData(3);
    Choose(LanguageCode::kChinese);
    // Compares pointers, so the very same dialogue object must come back, not an equal one.
    EXPECT_EQ(Talk::GetData(3), third);
    EXPECT_THAT(third->back().say, testing::StartsWith("Martin: "));
}

TEST_F(TableLanguages, TheDemonKingSpeaksOnlyInTheLastDialogue) {
    std::vector<int> roles;
    for (const Talk& line : *Talk::GetData(5))
        roles.push_back(line.role);
    // Reads as narration, Martin, Demon King, Roselle, Demon King, Alvin, Freud, Alvin.
    EXPECT_THAT(roles, testing::ElementsAre(0, 1, 5, 3, 5, 4, 2, 4));
}

TEST_F(TableLanguages, CardsSpeakThePlayersLanguage) {
    const CardsInfo& skill = *CardsInfo::GetData(4007);
    // No language has been chosen yet, so the text is English; the argument 5 appears in it as the
    // number.
    EXPECT_EQ(skill.Name() + " " + skill.Message(5), "Divine Fire +5 Detonation Damage");
    Choose(LanguageCode::kTraditionalChinese);
    // The same card changes language without a restart.
    EXPECT_EQ(skill.Message(5), "引爆傷害增加5。");
    EXPECT_EQ(CardsInfo::GetData(1041)->Name(), "骷髏死神");
}

}  // namespace
