/*
 * Checks timers, tweens and easing curves against simulated time. Nothing here sleeps:
 * platform.step() and wait() move the clock on, and callbacks run within those calls. Timers and
 * tweens belong to a node, and the tests follow what happens to them when that node is removed or
 * its animations are stopped. The easing test needs no platform and calls ease() directly.
 */
#include "support/BarePlatform.h"

namespace mirrowen {
namespace {

using testing::ElementsAre;
using Motion = BarePlatform;

TEST_F(Motion, TimersOfOneFrameFireByTimeAndThenByCreation) {
    std::string order;
    platform.timers.after(stage, 12ms, [&] { order += 'c'; });
    platform.timers.after(stage, 5ms, [&] { order += 'a'; });
    platform.timers.after(stage, 5ms, [&] { order += 'b'; });
    platform.timers.after(stage, 17ms, [&] { order += 'x'; });
    // One step passes three due times, and the timer created first is due last. The one at 17ms
    // stays pending.
    platform.step(16ms);
    EXPECT_EQ(order, "abc");
}

TEST_F(Motion, RepeatingTimerDoesNotDrift) {
    int ticks = 0;
    platform.timers.every(stage, 80ms, [&](int tick) { ticks = tick; });
    for (int frame = 0; frame < 6000; ++frame) platform.step(Ms(1000.0 / 60));
    // 6000 frames make 100 seconds, or 1250 periods of 80ms. Counting each period from the frame
    // that fired would stretch it to five frames and give 1200.
    EXPECT_EQ(ticks, 1250);
}

TEST_F(Motion, TimerPausesAndEndsAfterItsCountOrWithItsOwner) {
    std::vector<double> times;
    const auto note = [&](int) { times.push_back(platform.clock.now().count()); };
    const TimerHandle twice = platform.timers.every(stage, 100ms, note, 2);
    Box& owner = addSquare(stage);
    platform.timers.every(owner, 60ms, note);
    wait(70ms);
    owner.remove();
    twice.pause();
    wait(500ms);
    twice.resume();
    wait(1000ms);
    // The owner's timer fires at 60 and goes with its owner at 70. The other is paused at 70 with
    // 30ms left, so after resuming at 570 it fires at 600 and then at 700, its second and last
    // time.
    EXPECT_THAT(times, ElementsAre(60, 600, 700));
    EXPECT_EQ(platform.timers.count(), 0);
}

TEST_F(Motion, TweensRunSideBySideAndReadTheirStartAfterTheDelay) {
    Box& box = addSquare(stage);
    int completed = 0;
    box.animate({.x = 100, .time = 100ms});
    box.animateBy({.y = 40, .time = 100ms, .delay = 50ms, .onComplete = [&] { ++completed; }});
    wait(25ms);
    // Set during the delay, so the second tween must start from 10: at 75ms it is a quarter
    // through, 10 + 40 / 4 = 20, and it ends at 50.
    box.y = 10;
    wait(50ms);
    EXPECT_DOUBLE_EQ(box.x, 75);
    EXPECT_DOUBLE_EQ(box.y, 20);
    wait(200ms);
    EXPECT_EQ(box.position(), (Point{100, 50}));
    EXPECT_EQ(completed, 1);
}

TEST_F(Motion, CompletionMayCancelOrRemoveWhatEndsInTheSameFrame) {
    Box& first = addSquare(stage);
    Group& group = stage.addGroup();
    const Callback never = [] { FAIL(); };
    first.animate({.x = 1, .time = 10ms, .onComplete = [&] {
                       // Must come before the new animate(), which it would otherwise cancel as
                       // well. The other two tweens are due in this same frame, yet must not
                       // complete.
                       first.stopAnimations();
                       group.remove();
                       first.animate({.x = 9, .time = 10ms});
                   }});
    first.animate({.y = 1, .time = 10ms, .onComplete = never});
    addSquare(group).animate({.y = 1, .time = 10ms, .onComplete = never});
    wait(20ms);
    EXPECT_EQ(first.x, 9);
    EXPECT_EQ(platform.tweens.count(), 0);
}

TEST(Easings, FollowTheStandardCurves) {
    const struct {
        Easing easing;
        // The inOut curves are symmetric, so their two values add up to 1. Values are rounded to
        // four decimals, which the tolerance allows for.
        double quarter, threeQuarters;
    } cases[] = {{Easing::linear, 0.25, 0.75},        {Easing::inQuad, 0.0625, 0.5625},
                 {Easing::outQuad, 0.4375, 0.9375},   {Easing::inOutQuad, 0.125, 0.875},
                 {Easing::outExpo, 0.8232, 0.9945},   {Easing::inOutExpo, 0.0156, 0.9844},
                 {Easing::inOutBack, -0.0997, 1.0997}};
    for (const auto& each : cases) {
        EXPECT_NEAR(ease(each.easing, 0.25), each.quarter, 1e-4);
        EXPECT_NEAR(ease(each.easing, 0.75), each.threeQuarters, 1e-4);
    }
}

}  // namespace
}  // namespace mirrowen
