/*
 * Checks tweens, animator states and particles by advancing a test world by a chosen amount and
 * then reading the object's state. Step counts frames and Wait counts seconds, and the expected
 * numbers rest on 60 frames a second. The fixture supplies the world, its clock and log, and one
 * object that the tests animate.
 */
#include <gmock/gmock.h>

#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/scene/scene_object.h"
#include "support/test_world.h"

namespace {

struct Motion : testing::Test, TestWorld {
    SceneObject& object = NewObject("object");
};

TEST_F(Motion, ATweenEndsOnTimeExactlyOnItsTargetAndReplacesTheLast) {
    const Vec3 target{-0.34f, 0.94f, 0};
    object.localPosition = {1.02f, -0.42f, 0};
    Tween::Move(object, Vec3(9), 1);
    Step(3);
    // At 60 frames a second 0.2 s is 12 frames: still running after 11, finished on the 12th.
    const Tween tween = Tween::Move(object, target, 0.2f);
    Step(11);
    EXPECT_TRUE(tween.IsRunning());
    Step();
    EXPECT_FALSE(tween.IsRunning());
    // Outlasts the rest of the first one-second move, which would drag the object to 9 had it not
    // been replaced.
    Wait(1);
    EXPECT_EQ(object.Position(), target);
}

TEST_F(Motion, OnlyRealTimeGoesOnWhileTheGameIsPaused) {
    world->clock.scale = 0;
    Tween::Scale(object, Vec3(2), 0.1f);
    Tween::Fade(object, 0, 0.1f).InRealTime();
    Wait(0.2f);
    EXPECT_EQ(object.localScale, Vec3(1));
    EXPECT_EQ(object.opacity, 0);

    // The scale tween is still unfinished here, so resuming the clock shows that it copes with
    // losing its object.
    object.Destroy();
    world->clock.scale = 1;
    Wait(0.2f);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Motion, AnAnimatorFollowsTriggersFiresEachEventOnceAndRestartsWhenShown) {
    std::string events;
    auto& animator = object.Add<Animator>();
    animator.AddState("Idle", {.length = 0.5f, .loops = true, .events = {{0.25f, [&] { events += 'i'; }}}});
    animator.AddState(
        "Turn", {.length = 0.5f, .events = {{0, [&] { events += '<'; }}, {0.5f, [&] { events += '>'; }}}});
    animator.AddTrigger("Open", "Turn");
    Wait(1);
    animator.SetTrigger("Open");
    // At speed 0 the trigger has no audible effect: even the event at time 0 waits.
    animator.speed = 0;
    Wait(1);
    EXPECT_EQ(events, "ii");

    animator.speed = 1;
    Wait(1);
    EXPECT_EQ(events, "ii<>");
    EXPECT_TRUE(animator.IsInState("Turn"));
    // One second over a length of 0.5 gives 2, so time runs on past the end without firing events
    // again.
    EXPECT_NEAR(animator.NormalizedTime(), 2, 0.01);

    object.Hide();
    object.Show();
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(Motion, ParticlesOutliveTheirEmissionAndLeaveTheRulesRandomNumbersAlone) {
    auto& system = object.Add<ParticleSystem>(ParticleStyle{.burst = 5, .rate = 60, .life = {1}});
    system.Play();
    EXPECT_EQ(system.Count(), 5u);
    Step(10);
    system.Stop();
    Step(10);
    // The burst of 5 plus 10 frames at 60 a second gives 15, and none has reached its life of 1 s.
    EXPECT_NEAR(system.Count(), 15, 1);
    Wait(1);
    EXPECT_EQ(system.Count(), 0u);
    EXPECT_EQ(Random::Int(0, 1'000'000), SeededRandom(1).Int(0, 1'000'000));
}

}  // namespace
