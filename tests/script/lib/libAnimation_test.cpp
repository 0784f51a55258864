/*
 * Plays the show and hide presets, the press pulse and the bob on a plain square, and compares its
 * placement at chosen milliseconds. Time moves only through wait, so a preset can be checked just
 * before and exactly at its end. The preset tests build lists of cases and hand each one to a
 * common check, which starts from the same home every time.
 */
#include "script/lib/libAnimation.h"

#include "script/class/gfunc.h"
#include "support/BarePlatform.h"

namespace mirrowen {
namespace {

class Presets : public BarePlatform {
protected:
    // The placement is expected at lookAt, which counts from the start and must be at least 1ms
    // short of length.
    struct Case {
        libAnimation::Preset name;
        Ms length;
        Ms lookAt;
        Placement then;
    };

    /// Plays a preset from a home at (100, 200) and scale 0.5, and looks once on the way and once at the end.
    void check(void (*preset)(Node&, const libAnimation::Options&), const Case& each, double endAlpha) {
        SCOPED_TRACE(each.name);
        Box& box = addSquare(stage, {100, 200, 0.5});
        box.animate({.x = 999});  // is cancelled
        int completed = 0;
        preset(box, {.name = each.name, .onComplete = [&] { ++completed; }});
        wait(each.lookAt);
        expectAt(box, each.then);
        // Stops 1ms before the end, so that onComplete is tied to the exact millisecond. For 300ms
        // the waits are 150, 149 and 1.
        wait(each.length - each.lookAt - 1ms);
        EXPECT_EQ(completed, 0);
        wait(1ms);
        EXPECT_EQ(completed, 1);
        // A hide also returns to its home, only transparent, so the node is in place for the next
        // show.
        expectAt(box, {100, 200, 0.5, 0, endAlpha});
    }

    static void expectAt(const Node& node, const Placement& place) {
        EXPECT_NEAR(node.x, place.x, 0.01);
        EXPECT_NEAR(node.y, place.y, 0.01);
        EXPECT_NEAR(node.xScale, place.scale, 0.01);
        EXPECT_NEAR(node.alpha, place.alpha, 0.01);
    }

    /// Half way, a slide looks the same coming and going.
    static std::vector<Case> slidesAnd(const Case& small, const Case& big) {
        return {{libAnimation::alpha, 300ms, 150ms, {100, 200, 0.5, 0, 0.5}},
                {topAlpha, 300ms, 150ms, {100, 175, 0.5, 0, 0.5}},
                {bottomAlpha, 300ms, 150ms, {100, 225, 0.5, 0, 0.5}},
                {leftAlpha, 300ms, 150ms, {75, 200, 0.5, 0, 0.5}},
                {rightAlpha, 300ms, 150ms, {125, 200, 0.5, 0, 0.5}},
                small,
                big};
    }
};

TEST_F(Presets, ShowEndsAtHomeAndOpaque) {
    // Both looks catch the scale past its home of 0.5. The hide cases look at the mirrored times:
    // 96 - 67 = 29 and 192 - 134 = 58.
    for (const Case& each :
         slidesAnd({fromSmall, 96ms, 67ms, {100, 200, 0.6}}, {fromBig, 192ms, 134ms, {100, 200, 0.4}})) {
        check(libAnimation::show, each, 1);
    }
}

TEST_F(Presets, HideEndsAtHomeAndTransparent) {
    for (const Case& each :
         slidesAnd({toSmall, 96ms, 29ms, {100, 200, 0.6}}, {toBig, 192ms, 58ms, {100, 200, 0.4}})) {
        check(libAnimation::hide, each, 0);
    }
}

TEST_F(Presets, PresetOfTheOtherDirectionOrAMissingObjectPlaysNothing) {
    Box& box = addSquare(stage);
    libAnimation::hide(box, {.name = fromSmall});
    libAnimation::show(box, {.name = toSmall});
    libAnimation::show(platform, nullptr);
    // A preset of the wrong direction starts no tween and logs nothing, but hide still leaves the
    // box transparent. The one message comes from the null object.
    EXPECT_EQ(box.alpha, 0);
    EXPECT_EQ(platform.tweens.count(), 0);
    EXPECT_THAT(logged(), testing::ElementsAre("Obj not found"));
}

TEST_F(Presets, PressPulsePlaysOnTopOfOtherMotion) {
    Box& box = addSquare(stage, {.scale = 0.6, .alpha = 0.2});
    box.animate({.x = 60, .time = 60ms});
    libAnimation::effect(box);
    wait(30ms);
    // Half way, x has covered 30 of its 60 while the scale has dropped from 0.6 to 0.5, and the
    // pulse has made the box opaque.
    expectAt(box, {30, 0, 0.5});
    wait(30ms);
    expectAt(box, {60, 0, 0.6});
}

TEST_F(Presets, BobKeepsToItsSwingAndASecondOneDoesNotAddToIt) {
    Box& box = addSquare(stage, {.y = 100});
    gfunc::songEff(box, 30);
    double top = box.y;
    double bottom = box.y;
    // Steps of 1ms make sure that both turning points are seen. A swing of 30 means 15 to either
    // side of 100, so 85 and 115.
    for (int ms = 0; ms < 60'000; ++ms) {
        wait(1ms);
        top = std::min(top, box.y);
        bottom = std::max(bottom, box.y);
    }
    EXPECT_EQ(top, 85);
    EXPECT_EQ(bottom, 115);
    gfunc::songEff(box);
    wait(1s);
    EXPECT_EQ(platform.tweens.count(), 1);
}

}  // namespace
}  // namespace mirrowen
