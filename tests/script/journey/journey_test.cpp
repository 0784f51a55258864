// The frame round the mini-games: their order, the slide, the reward map and the control bar.
#include <set>
#include <span>

#include "script/journey/playManager.h"
#include "support/Play.h"

namespace mirrowen {
namespace {

using enum Play::BarButton;
using testing::IsEmpty;
using testing::SizeIs;

const std::string balloons = "script.play1.play1";
// The control bar tests tap here to touch the background instead of the bar or an item.
constexpr Point sky{200, 90};

// Calls gotoPlay directly, so no game has to be solved or skipped to reach the next scene. The
// name is read right after the call, before the short wait lets any time pass.
Names nextScenes(Play& play, std::size_t count) {
    Names scenes;
    while (scenes.size() < count) {
        play.game.playManager->gotoPlay();
        scenes.push_back(play.scene());
        play.wait(10ms);
    }
    return scenes;
}

TEST(Journey, EverySceneComesOnceInACycleAndNoneTwiceInARow) {
    Play play;
    for (const auto& [journey, length] :
         {std::pair{Journey::play1, 27}, {Journey::play2, 22}, {Journey::play3, 26}}) {
        Names all;
        for (int number = 1; number <= length; ++number) all.push_back(sceneName(journey, number));
        play.game.switchJourney(journey);
        // Each list is exactly one cycle long, so a scene that repeats also means another is left
        // out, and either fails the match.
        EXPECT_THAT(nextScenes(play, all.size()), testing::UnorderedElementsAreArray(all));
    }
    // With two scenes, every other refill starts with the scene that is playing.
    JourneyPlan two = play.game.plans.front();
    // The only order without a repeat is then strict alternation, and 50 steps take it through 25
    // cycles.
    two.scenes.resize(2);
    PlayManager manager(play.game, two);
    for (int i = 0; i < 50; ++i) {
        manager.gotoPlay();
        EXPECT_NE(play.scene(), play.platform.scenes.previousName());
    }
}

TEST(Journey, OrderCarriesOnAfterTheMenuButStartsAfreshAfterAnotherJourney) {
    // Counts the different scenes that come first over 27 rounds of menu, other journey and back.
    // Journey play1 has 27 scenes, so the full count is reached only if the rounds together walk
    // through one unbroken cycle.
    const auto differentOf27 = [](Journey between) {
        Play play;
        std::set<std::string> seen;
        for (int i = 0; i < 27; ++i) {
            play.enter("script.menu");
            play.game.switchJourney(between);
            play.game.switchJourney(Journey::play1);
            seen.insert(nextScenes(play, 1).front());
        }
        return seen.size();
    };
    EXPECT_EQ(differentOf27(Journey::play1), 27u);
    // If each fresh start drew its first scene evenly and independently, 27 different ones in a
    // row would have a chance of about 2 in 100 billion, so this does not fail by luck.
    EXPECT_LT(differentOf27(Journey::play2), 27u);
}

TEST(Journey, NextSceneStandsOnTheBackgroundThatSlidIn) {
    for (const std::string journey : {"play1", "play2", "play3"}) {
        Play play;
        // Describes the background in view as names with their tops. The first two children of the
        // view are taken as the background layers, and the one whose first object does not start
        // at the left edge, give or take 1, is passed over.
        const auto background = [&play] {
            Names seen;
            const auto& layers = play.platform.scenes.current()->view.children();
            for (const auto& layer : std::span(layers).first(2)) {
                if (std::abs(Play::objectsIn(*layer).at(0).bounds.left) > 1) continue;
                for (const auto& each : Play::objectsIn(*layer))
                    seen.push_back(each.name + std::to_string(each.bounds.top));
            }
            return seen;
        };
        play.start("script." + journey + ".playMau");
        const Names first = background();
        play.press(skip);
        // Stops 1ms short of the 3100ms at which the scene changes, when the slide is as good as
        // over. The next wait of 2ms then has to catch the change.
        play.wait(300ms + 300ms + 2499ms);
        const Names slidIn = background();
        ASSERT_TRUE(play.waitForNextScene(2ms));
        EXPECT_EQ(background(), slidIn);
        // Without this, the comparison above would also hold if the background had never changed.
        EXPECT_NE(first.at(0), slidIn.at(0));
    }
}

TEST(Journey, AfterAMenuTheMascotDrivesInBeforeTheTitleShows) {
    Play play;
    // The test calls enter for both scenes and then steps the time itself, because it checks
    // moments within the first 609ms.
    play.enter("script.menu");
    play.enter(balloons);
    const Vehicle& plane = play.game.zubi.getCurrent();
    // A right edge below zero puts the whole plane off the left side.
    EXPECT_LT(plane.contentBounds().right, 0);
    play.wait(599ms);
    EXPECT_THAT(play.find("Pop these"), IsEmpty());
    play.wait(10ms);
    EXPECT_THAT(play.find("Pop these"), SizeIs(1));
    EXPECT_NEAR(plane.contentBounds().left, 0, 0.01);
}

TEST(Journey, TapStopsTheTitleAndRestartsTheIdleTimerButNotDuringTheEntrance) {
    Play play;
    play.enter(balloons);
    // Balloons unlocks 600ms after entering, so this tap comes 1ms too early and must neither add
    // a clip nor stop one.
    play.wait(599ms);
    play.tapOn("image/number/");
    EXPECT_THAT(play.spoken(), SizeIs(1));
    play.wait(100ms);
    play.tapOn("image/number/");
    EXPECT_THAT(play.eventsOf("stopped", "question/"), SizeIs(1));
    const Ms tapped = play.now();
    ASSERT_TRUE(play.waitUntil([&] { return play.global.isTouch; }));
    // The 25s run from the accepted tap, not from the end of the entrance.
    EXPECT_THAT(play.now() - tapped, IsAbout(25s));
}

TEST(Journey, ClaimedVisitCannotBeEndedAgain) {
    Play play;
    play.start(balloons);
    play.tapOn("btnsh");
    play.wait(300ms);
    const Point skipButton = play.find("btns.png").at(0).bounds.centre();
    // The finger goes down on the skip button before the solve and comes up after it, so the
    // release arrives when the visit is already claimed. Auto-play and three direct calls of
    // tranPLay follow, which makes five attempts to end the visit again.
    play.platform.input.touch(TouchPhase::began, skipButton, 1);
    ASSERT_TRUE(play.solveByTaps(1ms));
    play.platform.input.touch(TouchPhase::ended, skipButton, 1);
    play.global.autoPlay();
    play.game.playManager->tranPLay(true);
    play.game.playManager->tranPLay();
    play.game.playManager->tranPLay();
    const Ms solved = play.now();
    ASSERT_TRUE(play.waitForNextScene());
    // The praise clip, 300ms of pause and 2500ms of slide, which is the normal exit of this scene.
    // An attempt that got through would show in this time, in a second praise or in the count.
    EXPECT_THAT(play.now() - solved, IsAbout(clip + 2800ms));
    EXPECT_THAT(play.praises(), SizeIs(1));
    EXPECT_EQ(play.global.countComplete, 1);
}

TEST(Journey, LeavingDuringTheSlideDropsTheNextScene) {
    Play play;
    play.start(balloons);
    play.press(skip);
    // The next scene is due 3100ms after the skip, so the menu is called while the slide still
    // runs. The 10s that follow leave ample time for a scene change that was not dropped.
    play.wait(3000ms);
    play.platform.scenes.gotoScene("script.menu", Effect::slideUp, 600ms);
    play.wait(10s);
    EXPECT_EQ(play.scene(), "script.menu");
}

// Brings the balloon scene to the point where the reward map is open and its first gift is fully
// opaque, so each test starts with gifts to pick.
class Reward : public testing::Test {
protected:
    Reward() {
        play.start(balloons);
        // One short of nine, so a single solve opens the map.
        play.global.countComplete = 8;
        play.solveByTaps();
        play.waitUntil([this] { return !gifts().empty() && gifts().front().alpha == 1; });
    }

    std::vector<Harness::Object> gifts() { return play.find("image/g1.png"); }
    // Gives the first time the sound was played. If it never was, at() throws and the test fails
    // there.
    Ms timeOf(const std::string& sound) const { return play.eventsOf("sound", sound).at(0).t; }

    Play play;
};

TEST_F(Reward, NinthSolveOffersGiftsAndWaitsForOnePick) {
    EXPECT_EQ(play.global.countComplete, 0);
    EXPECT_THAT(timeOf("fullmap") - timeOf("zubi/true"), IsAbout(clip + 300ms));
    EXPECT_THAT(play.now() - timeOf("fullmap"), IsAbout(2 * clip + 800ms));

    // The finger lifts 140 to the right of where it went down, which must not count as a pick. The
    // scene then has to stay for a minute, well beyond the 25s of the idle timer.
    play.platform.input.touch(TouchPhase::began, {420, 100});
    play.platform.input.touch(TouchPhase::ended, {560, 100});
    EXPECT_FALSE(play.waitForNextScene(60s));

    const Ms picked = play.now();
    play.tap({700, 380});
    // A second tap elsewhere on the map comes at once and must change nothing, so the cheer is
    // heard once.
    play.tap({420, 100});
    ASSERT_TRUE(play.waitUntil([this] { return play.scene() != balloons; }));
    // The last 2800ms are the same pause and slide as after an ordinary solve.
    EXPECT_THAT(play.now() - picked, IsAbout(2 * clip + 2200ms + 2800ms));
    EXPECT_THAT(play.eventsOf("sound", "yay"), SizeIs(1));
    EXPECT_THAT(play.eventsOf("missing"), IsEmpty());
}

TEST_F(Reward, GoesWithItsScene) {
    play.enter("script.menu");
    EXPECT_THAT(gifts(), IsEmpty());
    EXPECT_THAT(play.find("getgift"), IsEmpty());
}

TEST(ControlBar, TouchOnTheBackgroundWhileItMovesLeavesItWorkingAndInPlace) {
    Play play;
    play.start(balloons);
    play.tapOn("btnsh");
    play.wait(300ms);
    const Point home = play.find("btnh.png").at(0).bounds.centre();
    play.tap(sky);
    for (int i = 0; i < 3; ++i) {
        play.wait(300ms);
        play.tapOn("btnsh");
        // Half of the 300ms that the bar takes to open, so the touch on the background catches it
        // on its way. Three rounds would add up any drift from starting at a half-way position.
        play.wait(150ms);
        play.tap(sky);
    }
    play.wait(300ms);
    EXPECT_THAT(play.find("btnh.png"), IsEmpty());

    play.tapOn("btnsh");
    play.tapOn("btnsh");  // ignored while it opens
    play.wait(300ms);
    // An exact match with the position before the interruptions.
    EXPECT_EQ(play.find("btnh.png").at(0).bounds.centre(), home);
    play.tapOn("btns.png");
    // A touch on the background after the skip must not call the skip off.
    play.tap(sky);
    EXPECT_TRUE(play.waitForNextScene(3200ms));
}

TEST(ControlBar, TapOnAnItemLeavesTheDropDownOpen) {
    Play play;
    play.start(balloons);
    play.tapOn("btnsh");
    play.wait(300ms);
    std::vector<Play::Object> clearOfTheBar = play.targets();
    // Balloons this far right are left out, as the open drop-down could take the tap meant for
    // them.
    std::erase_if(clearOfTheBar, [](const Play::Object& balloon) { return balloon.bounds.right > 680; });
    ASSERT_THAT(clearOfTheBar, testing::Not(IsEmpty()));
    play.tap(clearOfTheBar.front().bounds.centre());
    play.wait(300ms);
    EXPECT_TRUE(play.game.control.getMenuStatus());
    EXPECT_THAT(play.find("btnh.png"), SizeIs(1));
}

TEST(ControlBar, OpeningThatOutlastsTheSolveDoesNotUnlockIt) {
    Play play;
    play.start(balloons);
    play.tapOn("btnsh");
    // Pauses of 1ms solve the game before the 300ms opening of the bar has ended.
    ASSERT_TRUE(play.solveByTaps(1ms));
    // Long enough for the opening to finish, so whatever it does at its end has happened before
    // the button is checked.
    play.wait(400ms);
    EXPECT_FALSE(play.find("btnsh").at(0).tappable);
}

TEST(ControlBar, HomeDrivesOffFacingLeftAndForgetsTheCount) {
    Play play;
    play.start("script.play2.playMau");
    play.global.countComplete = 5;
    play.press(home);
    play.wait(1499ms);
    const Vehicle& car = play.game.zubi.getCurrent();
    // The negative scale mirrors the car. It holds until the last millisecond before the menu and
    // is positive again once the menu is there, since the same car is used on.
    EXPECT_EQ(car.xScale, -0.75);
    play.wait(1ms);
    EXPECT_EQ(play.scene(), "script.menu");
    EXPECT_EQ(car.xScale, 0.75);
    EXPECT_EQ(play.global.countComplete, 0);
    EXPECT_THAT(play.find("btnsh"), IsEmpty());
}

TEST(Mascot, ThinkingAndCheeringFallBackToIdleUnlessItTravelsOn) {
    Play play;
    Vehicle& car = play.game.zubi.getZubi(Journey::play2);
    // Looks 2s later, when a thinking or cheering pose must have run out, and gives the sequence,
    // whether the song moves and the alpha of the first bot.
    const auto stateLater = [&] {
        play.wait(2000ms);
        return std::tuple(car.zubi->sequence(), car.song->isPlaying(), car.bot.front()->alpha);
    };
    car.think(2);
    EXPECT_EQ(stateLater(), std::tuple("dung", false, 0));
    EXPECT_EQ(car.song->frame(), 2);
    car.think();
    // Travel starts while the fall-back of think is still pending. If that were not cancelled, it
    // would stop the car within the 2s.
    car.chay();
    EXPECT_EQ(stateLater(), std::tuple("chay", true, 1));
    // The reverse order: cheering during travel leaves the song playing at first, yet ends in
    // idle.
    car.correct();
    EXPECT_TRUE(car.song->isPlaying());
    EXPECT_EQ(stateLater(), std::tuple("dung", false, 0));
}

}  // namespace
}  // namespace mirrowen
