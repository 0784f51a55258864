// Start-up, the loading screen, the menu and the settings screen.
#include <netinet/in.h>
#include <unistd.h>

#include <set>

#include "platform/system/Files.h"
#include "script/diagnostics.h"
#include "support/FullDisk.h"
#include "support/Play.h"

namespace mirrowen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// Points on the 800 by 480 stage.
constexpr Point plane{590, 130};
constexpr Point car{400, 270};
constexpr Point settingsButton{750, 395};
const std::map<std::string, std::string> musicOn{
    {"app_settings.json", R"({"_bgMusic": true, "_isKidmode": false})"}};

TEST(StartUp, LoadingBarLeadsToTheMenuWhoseMusicPlaysOnThroughAJourney) {
    Play play({.documents = musicOn});
    ASSERT_TRUE(play.waitForNextScene());
    EXPECT_THAT(play.now(), IsAbout(2740ms));
    // The file says false, so the saved value of this flag is not taken over.
    EXPECT_TRUE(play.global._isKidmode);

    play.reachMenu();
    play.start("script.play1.play1");
    play.press(Play::BarButton::home);
    play.reachMenu();
    // One start in all: the music is not begun again on the second visit to the menu.
    EXPECT_THAT(play.eventsOf("sound", "audio/common/menu.mp3"), SizeIs(1));
    EXPECT_TRUE(play.platform.audio.isPlaying(play.global.channelMenu));
    EXPECT_THAT(play.eventsOf("missing"), IsEmpty());
}

TEST(StartUp, BadFilesGiveNoMusicAndNoBadge) {
    // A parser that calls itself for each bracket could exhaust the stack at this depth.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // Each text serves as both files. The length 3 is needed because the string starts with a zero
    // byte, where a plain literal would end.
    for (const std::string& content :
         Names{"", R"({"_bgMusic": tr)", std::string("\0\xff\xfe", 3), deep,
               R"({"_bgMusic": true, "ads": )" + deep + "}", "[true]",
               R"({"_bgMusic": "yes", "ads": {"type": "app"}})", R"({"ads": [1, null, [], {"type": 2}]})"}) {
        Play play({.frame = 20ms, .documents = {{"app_settings.json", content}, {"moreapps.txt", content}}});
        play.reachMenu();
        EXPECT_THAT(play.spoken(), IsEmpty());
        EXPECT_THAT(play.platform.timers.count(), 1) << "only the hint hand's";
    }
}

TEST(StartUp, WinPhoneHasItsOwnSounds) {
    Play play({.platform = "WinPhone"});
    play.start("script.play1.play1");
    EXPECT_EQ(play.eventsOf("sound").at(0).text, "audio/winphone/question/popballoonstolearnnumbers.ogg");
}

TEST(StartUp, BackKeyOfTheEnvironmentAsksBeforeLeaving) {
    // The other environment's key is pressed first. As exactly one alert is counted afterwards,
    // that key must have raised none.
    for (const auto& [environment, back, other] : {std::tuple{Environment::simulator, "escape", "back"},
                                                   std::tuple{Environment::device, "back", "escape"}}) {
        Play play({.environment = environment});
        play.key(other);
        play.key(back);
        EXPECT_THAT(play.eventsOf("alert", "Do you want to exit game ?"), SizeIs(1));
        play.tapOn("Cancel");
        EXPECT_THAT(play.eventsOf("log", "resume Game"), SizeIs(1));
        EXPECT_THAT(play.eventsOf("exit"), IsEmpty());
        // Cancelling must leave the key working, so the second press asks again.
        play.key(back);
        play.tapOn("Ok");
        EXPECT_THAT(play.eventsOf("exit"), SizeIs(1));
    }
}

TEST(StartUp, ButtonsStayRoundOnAStretchedStage) {
    for (const Size screen : {Size{1920, 1080}, Size{1024, 768}}) {
        Play play({.screen = screen});
        play.reachMenu();
        const Rect button = play.find("bt_configure").at(0).bounds;
        // Stage units are stretched to the screen: at 1920 by 1080 a unit is 2.4 pixels wide but
        // 2.25 high. The button is round when its sides agree in pixels, not in stage units.
        EXPECT_NEAR(button.width() * screen.width / 800, button.height() * screen.height / 480, 0.01);
    }
}

TEST(StartUp, NetworkProbeTellsAnOpenPortFromAClosedOne) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at zero, so the system picks a free one and getsockname tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    // A socket that is bound but not yet listening holds the port and refuses connections, which
    // gives a port known to be closed.
    EXPECT_FALSE(isNetworkConnection("127.0.0.1", ntohs(address.sin_port)));
    listen(listener, 1);
    // The system completes connections to a listening socket by itself, so no accept is needed.
    EXPECT_TRUE(isNetworkConnection("127.0.0.1", ntohs(address.sin_port)));
    close(listener);
}

TEST(StartUp, DiagnosticsReadOutOnceTheyAreShown) {
    Play play;
    addDiagnostics(play.platform.stage).alpha = 1;
    // The readout is filled in by a step of the clock after it has become visible.
    play.wait(1ms);
    EXPECT_THAT(play.find("MEMORY").at(0).name, testing::MatchesRegex("MEMORY= [0-9]+\\.[0-9]{3} KB"));
}

TEST(Global, RegistryPausesResumesAndCancelsTheHandsWiggle) {
    Play play;
    HintHand& hand = play.global.hand;
    hand.leftright();
    play.global.pauseTimer();
    play.wait(5s);
    play.global.resumeTimer();
    // The five paused seconds do not count: the wiggle ends after 1600 ms of running time, 1599
    // here and one more below.
    play.wait(1599ms);
    EXPECT_EQ(hand.alpha, 1);
    play.wait(1ms);
    EXPECT_EQ(hand.alpha, 0);
    EXPECT_EQ(hand.x, 380);

    hand.downup();
    // With its timers removed the hand must not move on, so y is unchanged two seconds later.
    play.global.removeTimer();
    play.wait(2s);
    EXPECT_EQ(hand.y, 240);
    hand.stop();
    EXPECT_EQ(hand.alpha, 0);
}

TEST(Menu, TakesOneTapAndOnlyAfterASecond) {
    Play play;
    play.enter("script.menu");
    // The tap on the car comes at 990 ms and is ignored; the one on the plane at 1000 ms counts,
    // and those after it are ignored again.
    play.wait(990ms);
    play.tap(car);
    play.wait(10ms);
    play.tap(plane);
    play.tap(car);
    play.tapOn("logo.png");
    play.tap(settingsButton);
    const Ms tapped = play.now();
    ASSERT_TRUE(play.waitForNextScene());
    EXPECT_THAT(play.scene(), StartsWith("script.play1."));
    // At one point per millisecond, the way from x 590 to 257.55 points past the right edge at 800
    // takes 467.55 ms.
    EXPECT_THAT(play.now() - tapped, IsAbout(Ms(800 + 303 * 0.85 - plane.x)));
    EXPECT_FALSE(play.deviceSettings().maySleep);
}

TEST(Menu, HandPointsAtEachVehicleEveryFifteenSeconds) {
    Play play;
    play.enter("script.menu");
    play.wait(14'999ms);
    EXPECT_THAT(play.find("hand.png"), IsEmpty());
    std::set<int> rows;
    // The hand appears at 15 seconds and stays two seconds at each vehicle. Looking at 16.999,
    // 18.999 and 20.999 seconds catches the last millisecond of each turn, and one more
    // millisecond ends the round.
    for (int turn = 0; turn < 3; ++turn) {
        play.wait(2s);
        // Heights are rounded to tens, so 125 up to just under 135 gives 13. The set makes the
        // order of the vehicles irrelevant.
        rows.insert(static_cast<int>(play.find("hand.png").at(0).bounds.centre().y + 5) / 10);
    }
    EXPECT_THAT(rows, ElementsAre(13, 27, 41));
    play.wait(1ms);
    EXPECT_THAT(play.find("hand.png"), IsEmpty());
}

TEST(Menu, OneBadgeBlinksForNewAppsButNotOnWinPhone) {
    const std::string cache =
        R"({"ads": [{"type": "web", "image": "a.png"}, {"type": "app", "image": "b.png"},
                                          {"type": "app", "image": "c.png"}]})";
    // The list holds two entries of type "app", yet a single badge is expected.
    for (const auto& [platform, badges] : {std::pair{"android", 1u}, {"WinPhone", 0u}}) {
        Play play({.platform = platform, .documents = {{"moreapps.txt", cache}}});
        play.enter("script.menu");
        EXPECT_THAT(play.find("new.png"), SizeIs(badges));
        // By now the blinking badge is in its hidden phase.
        play.wait(400ms);
        EXPECT_THAT(play.find("new.png"), IsEmpty());
    }
}

// Each test starts on the settings screen, reached through the menu, with the music switched on by
// the saved file.
class Settings : public testing::Test {
protected:
    Settings() {
        play.reachMenu();
        play.tap(settingsButton);
        play.wait(500ms);
    }

    Play play{{.documents = musicOn}};
    // Built from play.path, so it has to be declared after play.
    const std::filesystem::path file = play.path / "app_settings.json";
};

TEST_F(Settings, SwitchActsAtOnceAndBackSavesIt) {
    play.tapOn("On / Off background music for app.");
    EXPECT_THAT(play.eventsOf("stopped", "menu.mp3"), SizeIs(1));
    EXPECT_THAT(play.find("no.png"), SizeIs(1));
    // The switch has already stopped the music, but the file stays as it was until the back button
    // is tapped.
    EXPECT_EQ(readFile(file), musicOn.begin()->second);

    play.tapOn("bt_back");
    play.reachMenu();
    EXPECT_EQ(readFile(file), R"({"_bgMusic":false,"_isKidmode":true})");
    // This is still the first start, so the menu stayed silent on return.
    EXPECT_THAT(play.eventsOf("sound", "menu.mp3"), SizeIs(1));
}

TEST_F(Settings, FailedSaveKeepsTheOldFileAndSaysSo) {
    play.tapOn("yes.png");
    {
        // Only the save runs under the limit, which is lifted at the end of the block, before the
        // results are read.
        const FullDisk full;
        play.tapOn("bt_back");
    }
    EXPECT_THAT(play.eventsOf("log", "Local File Save Fail"), SizeIs(1));
    EXPECT_EQ(readFile(file), musicOn.begin()->second);
    EXPECT_EQ(play.scene(), "script.menu");
    // The choice holds for the running game even though it could not be saved.
    EXPECT_FALSE(play.global.isMusic);
}

}  // namespace
}  // namespace mirrowen
