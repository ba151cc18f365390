/*
 * Checks two separate language services, LocalModule and the older LanguageModule, and the text
 * component that translates what is written to it. Each service keeps its own setting, in
 * different saves and with different numbers. Both choose a language from the device when nothing
 * is stored, so tests set up device and saves before the first lookup.
 */
#include <gmock/gmock.h>

#include "framework/language/language_manager.h"
#include "framework/language/language_module.h"
#include "framework/language/local_module.h"
#include "framework/language/text_ex.h"
#include "support/test_world.h"

using namespace RVGame;

namespace {

struct LanguageTest : testing::Test, TestWorld {};

TEST(FirstStartTest, TheDeviceDecidesTheLanguageOfBothServices) {
    const struct {
        SystemLanguage device;
        int stored;
        const char* text;
        Script script;
        const char* legacyText;
    } cases[] = {
        {SystemLanguage::ChineseSimplified, 1, "开始游戏", Script::Simplified, "文本1"},
        {SystemLanguage::ChineseTraditional, 3, "開始遊戲", Script::Traditional, "文字1"},
        {SystemLanguage::Chinese, 2, "Start the game", Script::Simplified, "文本1"},
        {SystemLanguage::Other, 2, "Start the game", Script::Simplified, "Text 1"},
    };
    for (const auto& expected : cases) {
        // A new world for every row, since the choice is made and stored at the first start.
        TestWorld game;
        game.device.language = expected.device;
        // This lookup has to come first, because it is what detects and stores the language
        // checked below.
        EXPECT_EQ(LocalModule::Local("开始游戏"), expected.text);
        EXPECT_EQ(game.saves.guarded.GetInt("Language"), expected.stored);
        EXPECT_EQ(game.world->script, expected.script);
        EXPECT_EQ(LanguageModule::Instance().GetLanguage("Text1"), expected.legacyText);
    }
}

TEST_F(LanguageTest, AChangeReachesLookupsAtTheNextStart) {
    LocalModule::Instance().ChangeLanguage(LanguageCode::kTraditionalChinese);
    EXPECT_EQ(LanguageManager::GetLanguageType(), LanguageManager::LanguageType::TraditionalChinese);
    // The choice is already stored, but the loaded texts stay those of the old language until the
    // restart.
    EXPECT_EQ(LocalModule::Local("开始游戏"), "Start the game");
    Restart();
    EXPECT_EQ(LocalModule::Local("开始游戏"), "開始遊戲");
}

TEST_F(LanguageTest, AnUnknownStoredLanguageReadsAsEnglishAndStays) {
    // Chinese on purpose: were an unknown number treated as nothing stored, the device would
    // decide and the texts would be Chinese.
    device.language = SystemLanguage::ChineseSimplified;
    saves.guarded.SetInt("Language", 7);
    saves.plain.SetInt("LANGUAGESAVE", 5);
    EXPECT_EQ(LocalModule::Local("开始游戏"), "Start the game");
    EXPECT_EQ(LanguageModule::Instance().GetLanguage("Text1"), "Text 1");
    EXPECT_EQ(saves.guarded.GetInt("Language"), 7);
    EXPECT_EQ(saves.plain.GetInt("LANGUAGESAVE"), 5);
}

TEST_F(LanguageTest, TheLegacyLanguageIsStoredAtOnceAndKeptAcrossStarts) {
    LanguageModule::Instance().SetLanguageState(2);
    EXPECT_EQ(saves.plain.GetInt("LANGUAGESAVE"), 2);
    LanguageModule::Instance().ClearAll();
    Restart();
    // ClearAll does not touch the stored choice.
    EXPECT_EQ(LanguageModule::Instance().GetLanguageState(), 2);
    EXPECT_EQ(LanguageModule::Instance().GetLanguage("Text1"), "文字1");
    // The other service has its own setting and stays in English.
    EXPECT_EQ(LocalModule::Local("开始游戏"), "Start the game");
}

TEST_F(LanguageTest, AMissingKeyQuietlyGivesTheDefaultOrItself) {
    EXPECT_EQ(LocalModule::Local("no such key"), "no such key");
    // An explicit default is used even when empty, in place of the key.
    EXPECT_EQ(LocalModule::Local("no such key", ""), "");
    // This key exists with an empty text, which counts as found, so the default is not used.
    EXPECT_EQ(LocalModule::Local("plot41", "unused"), "");
    EXPECT_EQ(LanguageModule::Instance().GetLanguage("no such key"), "no such key");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(LanguageTest, ALocalisedTextShowsTheTranslationOfWhatIsWritten) {
    const Template label{"label", [](SceneObject& object) {
                             auto& built = object.Add<TextEx>();
                             built.SetText("开始游戏");
                             // Switched on after the text was set, so the text already present
                             // must be translated as well.
                             built.SetLocalization(true);
                         }};
    auto& text = Instantiate(label, Vec3(0)).Get<TextEx>();
    EXPECT_EQ(text.GetText(), "Start the game");
    for (const auto& [written, shown] :
         {std::pair{"设置", "Set up"}, {"", ""}, {"设置", "Set up"}, {"12", "12"}}) {
        text.SetText(written);
        EXPECT_EQ(text.GetText(), shown);
    }
    text.SetLocalization(false);
    text.SetText("设置");
    EXPECT_EQ(text.GetText(), "设置");
}

}  // namespace
