/*
 * Checks the life of a rewarded ad from loading through showing to the report given to the caller.
 * A scripted ad service decides how each load and show ends, and Hang leaves the ending to the
 * test. The manager acts on answers during world steps, so tests let time pass before reading
 * outcomes, which gathers the reported results in order.
 */
#include <gmock/gmock.h>

#include <thread>

#include "framework/ads/admob_manager.h"
#include "support/test_world.h"

using testing::Contains;
using testing::ElementsAre;
using OnLoad = ScriptedAds::OnLoad;
using OnShow = ScriptedAds::OnShow;

namespace {

struct AdsTest : testing::Test, TestWorld {
    AdmobManager& manager = NewObject("ads").Add<AdmobManager>();
    std::vector<bool> outcomes;

    // Long enough for the service's answers to arrive.
    void Settle() { Step(4); }

    void Request() {
        manager.ShowRewardAd(AdmobManager::AdReason::Relive, [this](auto reason, bool success) {
            EXPECT_EQ(reason, AdmobManager::AdReason::Relive);
            outcomes.push_back(success);
        });
    }
};

TEST_F(AdsTest, ARewardFromAnotherThreadIsReportedOnceInAStepAndTheNextAdLoads) {
    Settle();
    ads.onShow = OnShow::Hang;
    Request();
    // The thread is joined first, so the answer has surely arrived. It still changes nothing until
    // the world steps, which keeps the callback on the game's own thread.
    std::jthread([&] { ads.lastAd->Finish(OnShow::Reward); }).join();
    EXPECT_TRUE(manager.IsAdPlaying());
    EXPECT_THAT(outcomes, ElementsAre());

    // Runs past the two-minute show limit, so a second report from the timeout would be seen.
    Wait(125);
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_THAT(log.notes, Contains("广告播放成功，广告理由：Relive"));
    EXPECT_FALSE(manager.IsAdPlaying());
    EXPECT_TRUE(manager.IsAdReady());
}

TEST_F(AdsTest, AnAdClosedEarlyOrFailingReportsNothingAndIsReplaced) {
    for (const OnShow outcome : {OnShow::CloseEarly, OnShow::Fail}) {
        Settle();
        ads.onShow = outcome;
        Request();
        Settle();
        EXPECT_FALSE(manager.IsAdPlaying());
        EXPECT_TRUE(manager.IsAdReady());
    }
    // Also past the show limit: a show that has ended must not be reported later as timed out.
    Wait(125);
    EXPECT_THAT(outcomes, ElementsAre());
}

TEST_F(AdsTest, WithoutAnAdARequestFailsAtOnceAndOnlyOneLoadRuns) {
    ads.onLoad = OnLoad::Hang;
    Request();
    Request();
    EXPECT_THAT(outcomes, ElementsAre(false, false));
    // The second request finds the first load still pending and does not start another.
    EXPECT_EQ(ads.loads, 1);
}

TEST_F(AdsTest, AFailedLoadIsRetriedAfterFiveSeconds) {
    ads.onLoad = OnLoad::Fail;
    Wait(4.9f);
    EXPECT_EQ(ads.loads, 1);
    ads.onLoad = OnLoad::Succeed;
    // Brings the total to 5.2 s, just beyond the retry delay.
    Wait(0.3f);
    EXPECT_TRUE(manager.IsAdReady());
    EXPECT_THAT(log.errors, ElementsAre("激励广告加载失败：scripted load failure"));
}

TEST_F(AdsTest, ALateRetryLeavesTheAdOnScreenAlone) {
    ads.onLoad = OnLoad::Fail;
    Settle();
    ads.onLoad = OnLoad::Succeed;
    ads.onShow = OnShow::Hang;
    // Asked for its effect, not its answer: with no ad at hand it starts a load ahead of the
    // pending retry.
    manager.IsAdReady();
    Settle();
    Request();
    // The retry from the first failure falls due while the ad is showing and must not clear it
    // away.
    Wait(6);
    EXPECT_THAT(log.notes, testing::Not(Contains("清理激励广告")));
}

TEST_F(AdsTest, AHangingAdTimesOutAndItsLateRewardIsNotPaid) {
    Settle();
    ads.onShow = OnShow::Hang;
    Request();
    Wait(119);
    EXPECT_TRUE(manager.IsAdPlaying());
    // At 121 s the limit has passed, and the request is reported as failed.
    Wait(2);
    EXPECT_FALSE(manager.IsAdPlaying());
    ads.lastAd->Finish(OnShow::Reward);
    Settle();
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(AdsTest, AnAnswerAfterTheManagerIsGoneIsDropped) {
    Settle();
    Request();
    // The show is under way but its answer has not been handled, so it comes back to a manager
    // that no longer exists.
    manager.Object().DestroyNow();
    Settle();
    EXPECT_THAT(outcomes, ElementsAre());
    EXPECT_THAT(log.errors, ElementsAre());
}

}  // namespace
