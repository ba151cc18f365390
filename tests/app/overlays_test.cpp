/*
 * Tests what is laid over a running scene: the built-in rewarded ad and the banner with news of
 * the save. The fixture starts a game on the sample scene, and ShowAd loads an ad, subscribes to
 * it and shows it. The callbacks of each ad shown this way write to one shared list, so a test can
 * compare the order of events even across two ads. After each test the game's log must hold no
 * errors.
 */
#include <gmock/gmock.h>

#include "app/overlays/built_in_ads.h"
#include "app/overlays/save_banner.h"
#include "framework/language/language_manager.h"
#include "play/game.h"
#include "play/sample_scene.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Overlays : public testing::Test {
protected:
    void SetUp() override { game.Step(2); }
    void TearDown() override { EXPECT_THAT(game.log.errors, IsEmpty()); }

    std::shared_ptr<RewardedAd> ShowAd() {
        std::shared_ptr<RewardedAd> ad;
        // The callback fills a local variable that the next statement uses, so this relies on Load
        // calling back before it returns.
        BuiltInAds().Load("unit", [&](auto loaded, const std::string&) { ad = loaded; });
        ad->Subscribe({.closed = [this] { heard.push_back("closed"); },
                       .failed = [this](const std::string&) { heard.push_back("failed"); }});
        ad->Show([this](double, const std::string&) { heard.push_back("rewarded"); });
        // One step lets the ad appear before a test looks at it or taps it.
        game.Step();
        return ad;
    }

    // Declared before the game and so destroyed after it: a callback that runs while the game is
    // torn down still finds the list.
    std::vector<std::string> heard;
    Game game{{.install = InstallSampleScene}};
};

TEST_F(Overlays, AnAdRewardsAfterFiveSecondsEvenWhileTheGameIsPaused) {
    // With the scale at 0 the game's own time stands still, so the countdown has to run on
    // unscaled time.
    game.world->clock.scale = 0;
    ShowAd();
    game.Wait(4.9f);
    EXPECT_THAT(heard, IsEmpty());
    // About a tenth of a second is left, and the countdown still reads 1, not 0.
    EXPECT_TRUE(game.Shows("Reward in 1 s"));
    game.Wait(0.2f);
    // The reward comes from the time watched, but the ad closes only on this tap, hence "rewarded"
    // before "closed".
    game.Tap("Continue");
    EXPECT_THAT(heard, ElementsAre("rewarded", "closed"));
}

TEST_F(Overlays, AnAdTakesAllInputAndGivesNothingWhenClosedEarly) {
    ShowAd();
    EXPECT_FALSE(game.CanTap(game.Get("Toss")));
    game.Key(KeyCode::W);
    EXPECT_FALSE(Input::KeyDown(KeyCode::W));

    game.Tap("AdClip/Close");
    game.Key(KeyCode::W);
    EXPECT_TRUE(Input::KeyDown(KeyCode::W));
    EXPECT_TRUE(game.CanTap(game.Get("Toss")));
    // Six seconds is longer than the countdown of five, so a timer that outlived the ad would add
    // a late "rewarded".
    game.Wait(6);
    EXPECT_THAT(heard, ElementsAre("closed"));
}

TEST_F(Overlays, AnAdFailsOverAnotherAndWhenShownAgain) {
    const auto first = ShowAd();
    ShowAd();
    game.Tap("AdClip/Close");
    EXPECT_FALSE(first->CanShow());
    first->Show({});
    // The first "failed" is the second ad, refused while the first is up. Then the first is
    // closed, and showing it again fails.
    EXPECT_THAT(heard, ElementsAre("failed", "closed", "failed"));
}

TEST_F(Overlays, BadNewsOfTheSaveOutlastsScenesUntilItIsDismissed) {
    // The language is stored before the banner is shown, and the text expected below is in
    // traditional Chinese.
    game.saves.guarded.SetInt(LanguageManager::languageString, LanguageCode::kTraditionalChinese);
    ShowSaveBanner(SaveNotice::CannotWrite);
    ShowSaveBanner(SaveNotice::Restored);
    game.world->LoadScene("sample");
    game.Wait(20);
    EXPECT_TRUE(game.Shows("存檔已損壞"));
    game.Tap("Close");
    // Two notices were shown, yet one tap on Close leaves no banner behind.
    EXPECT_EQ(game.Find("SaveBanner"), nullptr);
}

}  // namespace
