/*
 * Follows the game from launch to the home screen and tries single startup pieces on their own.
 * Whole paths go through TapThroughLogin or ReachTitle, and a login result travels as a NoticeUI
 * broadcast that ends in GameManager's uid. Pieces such as LoginButton, TextAnim and
 * TransitionLogo are put by hand into a running game. Saves outlive a Restart, which lets a test
 * look at a second launch.
 */
#include <gtest/gtest.h>

#include "board/game_manager.h"
#include "content/kit/widgets.h"
#include "framework/accounts/account_module.h"
#include "framework/events/notice_ui.h"
#include "play/journey.h"
#include "screens/startup/login_button.h"
#include "screens/startup/text_anim.h"
#include "screens/startup/transitions.h"

using RVGame::NoticeID;
using RVGame::NoticeUI;

namespace {

TEST(Startup, ANewPlayerMeetsTheStoryAndOthersGoStraightHome) {
    Game game;
    TapThroughLogin(game);
    EXPECT_EQ(GameManager::instance->uid, "AndroidUser");
    EXPECT_EQ(RVGame::AccountModule::Instance().GetUserID(), "AndroidUser");
    EXPECT_TRUE(game.Find("backstoryUI"));
    EXPECT_FALSE(game.Find("announcement"));

    // The list names the uid that the login has just given, and the next launch then skips the
    // story.
    game.settings.Set("lowLevelID", std::vector<std::string>{"AndroidUser"});
    game.Restart();
    TapThroughLogin(game);
    EXPECT_TRUE(game.CanTap(game.Get("StartButton")));
    EXPECT_TRUE(game.log.errors.empty());
}

TEST(Startup, ASimplifiedChineseStartWaitsOnTheTitlePicture) {
    Game game({.language = SystemLanguage::ChineseSimplified});
    ASSERT_TRUE(game.WaitUntil([&] { return game.world->SceneName() == "home"; }, 2));
    // The prompt is absent after 1.9 seconds and there after 2.1, so the picture stands alone for
    // about two seconds.
    game.Wait(1.9f);
    EXPECT_TRUE(game.Find("logo_zh"));
    EXPECT_FALSE(game.Find("EnterButton"));
    game.Wait(0.2f);
    EXPECT_TRUE(game.Shows("点击进入游戏"));
    // Without a tap the title stays, however long the player waits here.
    game.Wait(6);
    EXPECT_TRUE(game.Find("openLogo"));
    EXPECT_FALSE(game.Find("OpenUI"));
}

TEST(Startup, ALoginWithoutAnIdIsAnUnknownUser) {
    Game game;
    ReachTitle(game);
    // The success notice carries only its flag and no user id, which brings in the fallback name.
    NoticeUI::Broadcast(NoticeID::LOGINSUCCESS, {true});
    EXPECT_EQ(GameManager::instance->uid, "UnknownUser");
}

TEST(Startup, TheLoginButtonIsAnotherWayIn) {
    Game game({.language = SystemLanguage::ChineseTraditional});
    ReachTitle(game);
    // Clears the title's own frames away, so that the taps below reach the login screen built
    // here.
    RVFrame::HideAllFrame();
    game.Step(2);
    const auto build = [](SceneObject& root) {
        SceneObject& canvas = kit::Canvas(root, layer::kFrames);
        Button& button = kit::TextButton(canvas, "Login", "", kit::Primary, {.size = {300, 60}});
        auto& login = button.Object().Add<LoginButton>();
        login.clickText = kit::LabelOf(button);
        // The panel starts hidden. LOGINFAIL has to show it before Confirm can be tapped, and
        // Confirm hides it again.
        login.LoginFail = kit::Hidden(canvas.AddChild("Failure"));
        login.LoginFail->Add<LoginFailPanel>().ComfirmButton =
            kit::BareButton(*login.LoginFail, "Confirm", {{0, 200}, {100, 60}});
    };
    Instantiate({"LoginScreen", build}, Vec3(0));

    NoticeUI::Broadcast(NoticeID::LOGINFAIL);
    game.Tap("Confirm");
    EXPECT_FALSE(game.Find("Failure"));
    game.TapText("點擊進入遊戲");
    // This button logs in under a uid of its own, not the AndroidUser of the usual way.
    EXPECT_EQ(GameManager::instance->uid, "55111");
    EXPECT_FALSE(game.Find("Login"));
}

TEST(Startup, ThePulsingTextClosesItsScreenAfterARelease) {
    Game game;
    ReachHome(game);
    SceneObject& screen = kit::Canvas(game.world->Root(), layer::kFrames);
    Text& text = kit::Label(screen, "tap", {});
    text.Object().Add<TextAnim>().StartUI = screen;
    game.Step(61);
    // The alpha falls by 2/255 a step, so 61 steps take off 122/255; the next 61 bring it back to
    // 1.
    EXPECT_NEAR(text.color.a, 1 - 122 / 255.f, 1e-4);
    game.Step(61);
    EXPECT_NEAR(text.color.a, 1, 1e-4);

    game.Tap(Vec2(10, 300));
    EXPECT_TRUE(game.Find("transition"));
    game.Wait(0.4f);
    EXPECT_FALSE(screen.IsShown());
}

TEST(Startup, TheLogoTransitionStartsARun) {
    Game game;
    ReachHome(game);
    SceneObject& cover = NewObject("Cover");
    cover.Add<TransitionLogo>();
    // The run is not under way after 1.4 seconds but is after 1.6, and by then the cover has
    // hidden itself.
    game.Wait(1.4f);
    EXPECT_FALSE(GameManager::instance->IsRunUnderWay());
    game.Wait(0.2f);
    EXPECT_TRUE(GameManager::instance->IsRunUnderWay());
    EXPECT_FALSE(cover.IsShown());
}

TEST(Settings, TheSwitchesAndTheLanguageAreKept) {
    Game game;
    ReachHome(game);
    game.Tap("SettingsButton");
    game.Tap("MusicButton");
    game.Tap("LanguageButton");
    game.Tap("ChineseButton");
    // Choosing a language asks the game to quit, so the new wording is looked for only after the
    // restart.
    EXPECT_TRUE(game.world->IsQuitRequested());

    game.Restart();
    ReachHome(game);
    game.Tap("SettingsButton");
    EXPECT_TRUE(game.Shows("设置"));
    EXPECT_TRUE(game.Find("MusicButton/Face/off"));
    // The effect switch was not touched and shows that the music switch is stored separately.
    EXPECT_FALSE(game.Find("EffectButton/Face/off"));
}

}  // namespace
