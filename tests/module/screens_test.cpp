/*
 * Goes through the parental gate and the two screens of apps as a user would, by taps and drags at
 * fixed points of the screen, and reads back what is drawn and which addresses are opened. Parent
 * starts in the menu and can read and solve the gate, which on iOS stands between a tap and its
 * effect on one of the two screens. Items come from a cache laid down in the documents and from
 * the built-in samples. Callbacks and scrolling need time, so a wait comes between an action and a
 * check that depends on them.
 */
#include "module/mMoreApps/MoreAppsButton.h"
#include "module/mMoreApps/MoreAppsScreen.h"
#include "module/mParentalGates/mParentalGates.h"
#include "module/settings.h"
#include "platform/online/Online.h"
#include "platform/system/Files.h"
#include "support/Play.h"

namespace mirrowen {
namespace {

using namespace testing;
using mMoreApps::mMoreApps_c;
using mMoreApps::mMoreApps_s;

constexpr Point gateBack{50, 400};
constexpr Point allTab{58, 52}, educationTab{58, 154}, storyTab{58, 256}, otherTab{58, 358};
// The places of the first column, 130 apart, while the list is not scrolled. Each further column
// lies 232 to the right.
constexpr Point firstSlot{220, 75}, secondSlot{220, 205}, thirdSlot{220, 335};

// Seven ads, of which three can be shown. "absent" has no file, "garbage" is no picture, "in/ad1"
// has a file but a path for a name, and one record has a number as its type. ad3 is shown, but its
// type "banner" gives it nothing to open.
std::map<std::string, std::string> cacheWithThreeAds() {
    const std::string picture = *readFile(RESOURCE_DIR "/module/mMoreApps/bt_home.png");
    return {{"moreapps.txt", R"({
                "ads": [{"image": "ad1", "type": "app", "scheme": "one", "iOSAppId": "11", "androidAppPackageName": "a.b"},
                        {"image": "absent", "type": "link"}, {"image": "garbage", "type": "link"},
                        {"image": "in/ad1", "type": "link"}, {"image": "ad1", "type": 7},
                        {"image": "ad2", "type": "link", "link": "https://example.com/2"},
                        {"image": "ad3", "type": "banner", "link": "https://example.com/3"}],
                "apps": [{"image": "app1"}]})"},
            {"ad1", picture},
            {"ad2", picture},
            {"ad3", picture},
            {"app1", picture},
            {"in/ad1", picture},
            {"garbage", "<html>"}};
}

class Parent : public Play {
public:
    explicit Parent(const std::string& platformName, std::map<std::string, std::string> documents = {})
        : Play({.platform = platformName, .documents = std::move(documents)}) {
        enter("script.menu");
    }

    bool seesGate() { return !find("mParentalGates/bg").empty(); }

    /// Reads the gate's words, as a grown-up would.
    std::vector<int> code() {
        const std::string text = find(", ").at(0).name;
        // Sorts the numbers by where their words stand in the text: "Three, One, Six" has them at
        // 0, 7 and 12, which gives 3, 1, 6. Words that don't occur all land on npos, which is
        // erased below. Only the first place of a word is found, so the numbers of a code have to
        // differ.
        std::map<std::size_t, int> byPlace;
        for (int number = 0; const char* word : {"One", "Two", "Three", "Four", "Five", "Six"}) {
            byPlace[text.find(word)] = ++number;
        }
        byPlace.erase(std::string::npos);
        std::vector<int> numbers;
        for (const auto& entry : byPlace) numbers.push_back(entry.second);
        return numbers;
    }

    void tapNumbers(const std::vector<int>& numbers) {
        for (const int number : numbers) tapOn("mParentalGates/" + std::to_string(number));
    }

    void passGate() {
        tapNumbers(code());
        // The gate answers after the last tap, not during it, so the effect can be checked only
        // once some time has passed.
        wait(1ms);
    }

    /// The shown items, slot by slot.
    Names items() {
        // Pairs sort by x and then by y, so the names come out column by column and from top to
        // bottom, whatever the order in which the items were added.
        std::map<std::pair<double, double>, std::string> bySlot;
        for (const Object& frame : find("bg_ads")) {
            const Point centre = frame.bounds.centre();
            // Relies on the picture being the first object beside the frame. The stem drops folder
            // and ending, so "ad1" and a sample's file name compare alike.
            const std::filesystem::path picture = objectsIn(*frame.node->parent()).front().name;
            bySlot[{centre.x, centre.y}] = picture.stem();
        }
        Names names;
        for (const auto& entry : bySlot) names.push_back(entry.second);
        return names;
    }

    double firstColumn() { return find("bg_ads").at(0).bounds.centre().x; }

    void drag(Point from, double across) {
        // All three phases fall in the same instant, so the list follows the finger but does not
        // glide on, as it would after a flick.
        platform.input.touch(TouchPhase::began, from);
        platform.input.touch(TouchPhase::moved, {from.x + across, from.y});
        platform.input.touch(TouchPhase::ended, {from.x + across, from.y});
        wait(600ms);
    }

    // Counts every attempt in order, also one that the platform refused. With opensUrls off, an
    // address and its fallback therefore both appear.
    Names urls() const {
        Names opened;
        for (const Event& event : eventsOf("url")) opened.push_back(event.text);
        return opened;
    }
};

// Both ends are included: samples(23, 24) gives sample23 and sample24.
Names samples(int first, int last) {
    Names names;
    while (first <= last) names.push_back("sample" + std::to_string(first++));
    return names;
}

TEST(Gate, LetsThroughAtOnceAnywhereButOnIos) {
    for (const char* platform : {"android", "tvos", "macos", "WinPhone"}) {
        Play play({.platform = platform});
        bool passed = false;
        // Without a gate to show, the callback runs before the call returns, and there is no node
        // to hand back.
        EXPECT_EQ(mParentalGates::createParentalGates(play.platform, [&] { passed = true; }), nullptr);
        EXPECT_TRUE(passed) << platform;
    }
}

TEST(Gate, WantsTheRightOrderAndAnswersOnceAfterItHasGone) {
    Parent parent("ios");
    Names calls;
    const auto note = [&](const char* call) {
        // An answer that comes while the gate is still on screen is written down as "too early",
        // so the comparisons below check the order as well as the count.
        return [&, call] { calls.push_back(parent.seesGate() ? "too early" : call); };
    };
    mParentalGates::createParentalGates(parent.platform, note("success"), note("cancel"));
    const std::vector<int> code = parent.code();
    ASSERT_EQ(code.size(), 3);
    // The first number is right and the second is not. The gate still lets the third be tapped,
    // and then starts over with all its pictures back, the tapped numbers included.
    parent.tapNumbers({code[0], code[2]});
    EXPECT_THAT(parent.find("mParentalGates/" + std::to_string(code[0])), IsEmpty());
    parent.tapNumbers({code[1]});
    parent.wait(10ms);
    EXPECT_THAT(parent.find("mParentalGates/"), SizeIs(9));

    parent.tap({750, 430});  // the settings button lies beneath
    EXPECT_EQ(parent.scene(), "script.menu");
    // The code is read again, so the test does not depend on whether a new attempt keeps the old
    // numbers. The back button is tapped before the answer is out and must not add a second one.
    parent.tapNumbers(parent.code());
    parent.tap(gateBack);
    EXPECT_THAT(calls, IsEmpty());
    parent.wait(10ms);
    EXPECT_THAT(calls, ElementsAre("success"));

    mParentalGates::createParentalGates(parent.platform, note("success"), note("cancel"));
    // The same the other way round: cancelling comes first, so solving the code afterwards changes
    // nothing.
    parent.tap(gateBack);
    parent.tapNumbers(parent.code());
    parent.wait(10ms);
    EXPECT_THAT(calls, ElementsAre("success", "cancel"));
}

TEST(Gate, OutlivesItsScreenAndThenOpensNothing) {
    Parent parent("ios");
    parent.enter(mMoreApps_c);
    parent.tap(firstSlot);
    // The screen that asked is left while its gate is still open. Solving the gate must then not
    // act for a screen that is gone.
    parent.enter("script.menu");
    parent.wait(100ms);
    parent.passGate();
    EXPECT_THAT(parent.urls(), IsEmpty());
}

TEST(MoreApps, TheMenusHiddenButtonLeadsThroughTheGate) {
    for (const std::string platform : {"ios", "android", "WinPhone"}) {
        Parent parent(platform);
        EXPECT_THAT(parent.find("bt_moreapp"), IsEmpty());
        // The menu keeps its button hidden, and find sees only what is visible, so the test has to
        // show the button before it can tap it.
        for (const auto& child : parent.platform.scenes.current()->view.children()) {
            if (dynamic_cast<mMoreApps::MoreAppsButton*>(child.get())) child->isVisible = true;
        }
        parent.tapOn("bt_moreapp");
        ASSERT_EQ(parent.seesGate(), platform == "ios");
        if (parent.seesGate()) parent.passGate();
        // On WinPhone the button opens the web site and the menu stays; elsewhere it leads to the
        // screen, on iOS after the gate.
        EXPECT_EQ(parent.scene(), platform == "WinPhone" ? "script.menu" : mMoreApps_c);
        EXPECT_EQ(parent.urls(), platform == "WinPhone" ? Names{settings::webSite.web} : Names{});
    }
}

TEST(MoreApps, TabsKeepOrShuffleTheirOrderAndEveryVisitStartsAfresh) {
    Parent parent("linux", cacheWithThreeAds());
    parent.enter(mMoreApps_c);
    const Names first = parent.items();
    // Three ads, one app and 24 samples.
    ASSERT_THAT(first, SizeIs(28));
    parent.tap(allTab);
    EXPECT_EQ(parent.items(), first);

    parent.tap(educationTab);
    EXPECT_EQ(parent.items(), samples(1, 14));
    parent.tap(storyTab);
    EXPECT_THAT(parent.items(), AllOf(UnorderedElementsAreArray(samples(15, 22)), Ne(samples(15, 22))));
    parent.tap(otherTab);
    // Two items may well come out of a shuffle in their old order, so only their presence is
    // checked.
    EXPECT_THAT(parent.items(), UnorderedElementsAreArray(samples(23, 24)));
    parent.tap(allTab);
    const Names second = parent.items();
    EXPECT_THAT(second, AllOf(UnorderedElementsAreArray(first), Ne(first)));
    for (const Names& order : {first, second}) {
        // The ads lead in their own order in both lists; the shuffle touches only what follows
        // them.
        EXPECT_THAT(Names(order.begin(), order.begin() + 3), ElementsAre("ad1", "ad2", "ad3"));
    }
    ASSERT_THAT(parent.find("new.png"), SizeIs(1));
    EXPECT_EQ(parent.find("new.png")[0].bounds.centre(), (Point{firstSlot.x + 73, firstSlot.y - 45}));

    // Leaves from another tab, so that the 28 items of the next visit show that it begins with the
    // full list again.
    parent.tap(otherTab);
    parent.tapOn("bt_back");
    parent.wait(600ms);
    EXPECT_EQ(parent.scene(), "script.menu");
    EXPECT_THAT(parent.eventsOf("log", "MoreApps destroy Scene"), SizeIs(1));
    parent.enter(mMoreApps_c);
    EXPECT_THAT(parent.items(), SizeIs(28));
}

TEST(MoreApps, ADragScrollsAsFarAsTheLastColumnAndOpensNothing) {
    Parent parent("android");
    parent.enter(mMoreApps_c);
    parent.drag({700, 75}, -20);
    EXPECT_EQ(parent.firstColumn(), firstSlot.x - 20);
    for (int i = 0; i < 3; ++i) parent.drag({700, 140}, -650);
    // The 24 samples fill eight columns of 232, or 1856; less 690, the list can scroll by 1166,
    // which puts the first column at 220 - 1166 = -946. The drags ask for 1950 and must be stopped
    // there.
    EXPECT_EQ(parent.firstColumn(), firstSlot.x - (8 * 232 - 690));
    parent.tap({109, 75});  // an item lies here, out of sight
    EXPECT_THAT(parent.urls(), IsEmpty());
}

TEST(MoreApps, AFlickGlidesOnAndATouchStopsItWithoutOpening) {
    Parent parent("android");
    parent.enter(mMoreApps_c);
    parent.platform.input.touch(TouchPhase::began, {700, 75});
    parent.wait(50ms);
    parent.platform.input.touch(TouchPhase::moved, {650, 75});
    parent.platform.input.touch(TouchPhase::ended, {650, 75});
    parent.wait(100ms);
    const double stoppedAt = parent.firstColumn();
    // The finger itself moved only 50, so a distance above 100 shows that the list glided on.
    EXPECT_LT(stoppedAt, firstSlot.x - 100);
    // This point is the middle of an item in the second column. The same tap on a resting list
    // would open it.
    parent.tap({stoppedAt + 232, 75});
    parent.wait(500ms);
    EXPECT_EQ(parent.firstColumn(), stoppedAt);
    EXPECT_THAT(parent.urls(), IsEmpty());
}

TEST(MoreApps, TheOlderScreenIsShorterAndStartsScrolled) {
    Parent parent("linux");
    parent.enter(mMoreApps_s);
    EXPECT_THAT(parent.items(), UnorderedElementsAreArray(samples(4, 24)));
    for (const Point tab : {allTab, educationTab, storyTab, otherTab}) {
        parent.tap(tab);
        EXPECT_EQ(parent.firstColumn(), firstSlot.x - 340);
    }
    parent.drag({400, 200}, 20);
    // The first column stood at 220 - 340 = -120. A pull of only 20 brings it all the way to 220,
    // its unscrolled place.
    EXPECT_EQ(parent.firstColumn(), firstSlot.x);
}

TEST(MoreApps, WhatEachWayOutOpensOnEachPlatform) {
    struct Case {
        const char* platform;
        Point tap;
        bool opensUrls;
        Names urls;
    };
    constexpr Point home{520, 445}, social{580, 445}, second{640, 445}, video{700, 445}, blog{760, 445};
    using namespace settings;
    const std::vector<Case> cases{
        {"ios", firstSlot, true, {"one://"}},
        {"ios", firstSlot, false, {"one://", "https://apps.apple.com/app/id11"}},
        {"android", firstSlot, true, {"https://play.google.com/store/apps/details?id=a.b"}},
        {"macos", firstSlot, true, {}},
        {"ios", secondSlot, true, {"https://example.com/2"}},
        {"macos", secondSlot, true, {"https://example.com/2"}},
        {"ios", thirdSlot, true, {}},
        {"ios", home, true, {webSite.web}},
        {"ios", social, true, {socialNetwork.app}},
        {"android", second, false, {secondSocialNetwork.app, secondSocialNetwork.web}},
        {"android", video, false, {videoChannel.web}},
        {"macos", blog, true, {microBlog.web}},
    };
    for (const std::string screen : {mMoreApps_c, mMoreApps_s}) {
        for (const Case& each : cases) {
            const std::string platform = each.platform;
            SCOPED_TRACE(screen + " on " + platform + ", " + PrintToString(each.urls));
            Parent parent(platform, cacheWithThreeAds());
            parent.opensUrls = each.opensUrls;
            parent.enter(screen);
            // The older screen starts 340 to the right, so the list is pulled back to bring the
            // first column under the taps. On the other screen it is at its start already.
            parent.drag({300, 140}, 400);
            parent.tap(each.tap);
            // The gate is shown only when there is something to open behind it, so an item without
            // a target doesn't ask for the code.
            ASSERT_EQ(parent.seesGate(), screen == mMoreApps_c && platform == "ios" && !each.urls.empty());
            if (parent.seesGate()) {
                parent.tap(gateBack);
                parent.wait(1ms);
                EXPECT_THAT(parent.urls(), IsEmpty());
                parent.tap(each.tap);
                parent.passGate();
            }
            EXPECT_EQ(parent.urls(), each.urls);
        }
    }
}

TEST(MoreApps, APictureThatIsDamagedBehindItsHeaderIsLeftOut) {
    const std::string picture = *readFile(RESOURCE_DIR "/module/mMoreApps/bt_home.png");
    // Half a picture still has a good header, so a look at the first bytes would accept it. Only
    // decoding the whole shows the damage.
    Parent parent("linux", {{"moreapps.txt", R"({"ads": [{"image": "cutOff"}, {"image": "whole"}]})"},
                            {"cutOff", picture.substr(0, picture.size() / 2)},
                            {"whole", picture}});
    parent.enter(mMoreApps_c);
    EXPECT_THAT(parent.items(), AllOf(Contains("whole"), Not(Contains("cutOff"))));
}

TEST(MoreApps, OnAndroidAnInstalledAppIsOpenedAndElseItsStorePage) {
    struct FullStore : AppStore {
        bool showPopup(const StoreIds& app, const Names&) override {
            shown.push_back(app.androidAppPackageName);
            // True means that the store page was shown, so no web address may be opened after it.
            return true;
        }
        bool isInstalled(const std::string& package) const override {
            return package == "com.example.sample1";
        }
        Names shown;
    };
    Parent parent("android");
    auto store = std::make_unique<FullStore>();
    // The object stays where it is when its pointer is moved into the platform, so this reference
    // keeps working.
    const Names& shown = store->shown;
    parent.platform.online().store = std::move(store);
    parent.enter(mMoreApps_c);
    // This tab is not shuffled, so the first slot is sample1, which is installed, and the second
    // is sample2, which is not.
    parent.tap(educationTab);
    parent.tap(firstSlot);
    parent.tap(secondSlot);
    parent.opensUrls = false;
    parent.tap(firstSlot);
    EXPECT_THAT(parent.urls(), ElementsAre("sample1://", "sample1://"));
    EXPECT_THAT(shown, ElementsAre("com.example.sample2", "com.example.sample1"));
}

TEST(MoreApps, OnlyTheSampleStartsTheLoaderAndItsButtonBlinksForAPromotedApp) {
    Parent parent("ios", cacheWithThreeAds());
    parent.enter(mMoreApps_c);
    parent.enter("script.menu");
    EXPECT_FALSE(parent.platform.online().network.isBusy());

    parent.enter("module.mMoreApps.readme");
    EXPECT_THAT(parent.eventsOf("log", "Network error!"), SizeIs(1));
    // The badge changes every 400 ms: there at once, gone at 400 and back at 800.
    for (const int badges : {1, 0, 1}) {
        EXPECT_THAT(parent.find("new.png"), SizeIs(badges));
        parent.wait(400ms);
    }
    parent.tap({750, 440});
    // No gate comes up here although the platform is iOS.
    EXPECT_EQ(parent.scene(), mMoreApps_s);
}

}  // namespace
}  // namespace mirrowen
