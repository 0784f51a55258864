// The whole game on a TV: its menu, its control bar, its devices, and every mini-game by keys alone.
#include "control/presetControls.h"
#include "platform/sdl/EventTranslator.h"
#include "platform/system/Files.h"
#include "support/Play.h"

namespace mirrowen {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

const std::string balloons = "script.play1.play1";
const Names toyButtons{"button1", "button2", "button3", "button4", "button5", "button6", "button7"};

// After 320 ms a closing drop-down has given the focus back, as the 250 and 70 ms waits in the
// test of the bar show, so the next key finds the screen settled.
void press(Play& play, const Names& keys, const std::string& device = "") {
    for (const std::string& key : keys) {
        play.key(key, device);
        play.wait(320ms);
    }
}

class ByKeys : public testing::TestWithParam<std::string> {};

// Plays the mini-game with random keys until its visit closes, once for each style of play, and
// expects exactly one completion however many keys were sent.
TEST_P(ByKeys, IsSolvedAndCounted) {
    // A patient child, one in a hurry, and one who keeps opening the drop-down.
    for (const auto& [pause, opensBar] : {std::pair{1500ms, false}, {50ms, false}, {400ms, true}}) {
        SCOPED_TRACE(pause.count());
        Play play({.platform = "tvos", .frame = Ms(1000.0 / 60)});
        play.start(GetParam());
        // The fixed seed makes a failing run repeatable.
        Random child(1);
        // The handle is tested before use because the visit may be gone. The limit of 600 s of
        // play time turns a game that is never solved into a failure instead of an endless loop.
        for (const Handle<Visit> visit = play.global.visit; visit && visit->isOpen() && play.now() < 600s;) {
            if (opensBar && child.between(0, 2) == 0) press(play, {"enter"});
            // With the drop-down open the keys would go to the bar and not to the game, so it is
            // closed first.
            if (play.game.control.getMenuStatus()) {
                press(play, {"enter"});
                continue;
            }
            // Space stands three times among the seven entries, so firing comes up more often than
            // a move in one direction.
            play.key(child.pick(Names{"space", "space", "space", "w", "a", "s", "d"}));
            play.wait(pause);
        }
        ASSERT_TRUE(play.waitForNextScene());
        EXPECT_EQ(play.global.countComplete, 1);
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so a scene name with its
// dots has to be converted.
INSTANTIATE_TEST_SUITE_P(, ByKeys, testing::ValuesIn(allMiniGames()),
                         [](const auto& info) { return testNameOf(info.param); });

class Tv : public testing::Test {
protected:
    Play play{{.platform = "tvos"}};
};

// d and space choose the second vehicle. The loop then plays blindly until the reward's sound is
// heard or 900 s have passed, and the game must go on to a further scene by itself.
TEST_F(Tv, KeyboardPlaysFromLaunchThroughTheRewardMap) {
    play.reachMenu();
    press(play, {"d", "space"});
    while (play.eventsOf("sound", "zubi/yay").empty() && play.now() < 900s)
        press(play, {"space", "d", "space"});
    EXPECT_THAT(play.scene(), StartsWith("script.play2."));
    EXPECT_TRUE(play.waitForNextScene(10s));
    EXPECT_THAT(play.eventsOf("missing"), IsEmpty());
}

// From the first vehicle a wraps to the last target, the gear, and a second a reaches the sound
// switch. One start and no stop prove a single flip from off to on; a double flip would have
// stopped the tune again. Leaving the menu stops it once.
TEST_F(Tv, SoundToggleFlipsOnceAndItsMusicEndsWithTheMenu) {
    play.reachMenu();
    press(play, {"a", "a", "space"});
    EXPECT_THAT(play.eventsOf("sound", "menu.mp3"), SizeIs(1));
    EXPECT_THAT(play.eventsOf("stopped"), IsEmpty());
    play.enter(balloons);
    EXPECT_THAT(play.eventsOf("stopped", "menu.mp3"), SizeIs(1));
}

TEST_F(Tv, StartLendsTheFocusToTheBarAndHonoursItsLock) {
    play.start(balloons);
    press(play, {"d", "d"});
    const Node* third = play.game.presetControls->focused();
    press(play, {"enter"});
    // A bottom edge above 70 means that the focus is in the bar at the top of the stage.
    EXPECT_LT(play.focus()->bottom, 70);
    play.key("enter");
    play.wait(250ms);
    EXPECT_LT(play.focus()->bottom, 70);  // until the drop-down has closed
    play.wait(70ms);
    EXPECT_EQ(play.game.presetControls->focused(), third);

    // Three presses solve the game, and after that enter must not open the drop-down.
    press(play, {"space", "space", "space", "enter"});
    EXPECT_EQ(play.global.countComplete, 1);
    EXPECT_FALSE(play.game.control.getMenuStatus());

    play.start(balloons);
    // The focus is with the bar when these keys are sent; the menu reached afterwards must still
    // show a focus of its own.
    press(play, {"enter", "s", "space"});
    play.reachMenu();
    EXPECT_TRUE(play.focus());
}

// A negative solved means that the game is left unsolved. Otherwise it is the count before the
// three presses: 8 becomes 9 and leads to the reward map, where the strange button comes after
// 4000 ms, while 0 becomes 1 and the button falls into the slide.
TEST_F(Tv, UnknownDeviceEndsTheVisitWhereverItStandsAndIsThenAssigned) {
    // In play, in the reward map, and in the slide.
    for (const auto& [solved, later] : {std::pair{-1, 0ms}, {8, 4000ms}, {0, 3000ms}}) {
        Play tv({.platform = "tvos"});
        tv.start("script.play3.play1");
        tv.wait(300ms);
        tv.global.countComplete = std::max(solved, 0);
        if (solved >= 0) press(tv, {"space", "space", "space"});
        tv.wait(later);
        press(tv, {"button1"}, "Toy");
        tv.wait(60s);
        ASSERT_EQ(tv.scene(), "control.setupControls");
        // Only texts and the background may remain, so nothing of the scene that was cut short is
        // left on the stage.
        for (const auto& shown : tv.objects())
            EXPECT_TRUE(shown.isText || shown.name == "image/bgload.png") << shown.name;

        // The first press assigns button1; the second is refused with the message, and the same
        // step still waits for another button.
        press(tv, {"button1", "button1"}, "Toy");
        EXPECT_THAT(tv.find("control already selected"), SizeIs(1));
        press(tv, {"w"});  // not the device that is being assigned
        press(tv, {toyButtons.begin() + 1, toyButtons.end()}, "Toy");
        press(tv, {"w"});
        tv.reachMenu();
        // The new assignment has to work in the menu: button2 moves to the second vehicle and
        // button5 fires, as d and space do on the keyboard.
        press(tv, {"button2", "button5"}, "Toy");
        ASSERT_TRUE(tv.waitForNextScene(2s));
        EXPECT_THAT(tv.scene(), StartsWith("script.play2."));
    }
}

// One a wraps from the first vehicle to the gear, and the 600 ms let the slide to the device
// screen finish. With the device list emptied, the menu must be reachable again, and left is still
// bound to the axis and not to one of the buttons pressed.
TEST_F(Tv, GearLeadsToTheDeviceThatIsTouchedAndUnpluggingItLeadsBack) {
    const InputDevice pad{.descriptor = "Xbox Controller", .displayName = "Xbox Controller"};
    play.platform.input.devices = {pad};
    play.reachMenu();
    press(play, {"a", "space"});
    play.wait(600ms);
    ASSERT_EQ(play.scene(), "control.selectPlayerDevice");
    press(play, {"button1", "button2", "button16"}, pad.descriptor);
    EXPECT_THAT(play.find("button16 (A)"), SizeIs(1));

    play.platform.input.devices.clear();
    play.reachMenu();
    EXPECT_EQ(play.game.presetControls->presetForDevice(pad)->bindingOf(Action::left), "x-");
}

TEST(TvScreens, RemoteWorksHoweverAControllerScreenIsLeft) {
    // By the gear, and by a device that has no buttons yet; then left for a mini-game out of turn.
    struct Way {
        std::string screen;
        Names keys;
        std::string device;
    };
    for (const auto& [screen, keys, device] : {Way{"control.selectPlayerDevice", {"a", "space"}, ""},
                                               Way{"control.setupControls", {"button1"}, "Toy"}}) {
        Play play({.platform = "tvos"});
        play.reachMenu();
        press(play, keys, device);
        play.wait(600ms);
        ASSERT_EQ(play.scene(), screen);
        play.start(balloons);
        play.wait(100ms);
        // Read after the mini-game has had 100 ms to offer its targets. If the screen left behind
        // still held the keys, d would not move the focus.
        const Node* first = play.game.presetControls->focused();
        ASSERT_TRUE(first);
        press(play, {"d"});
        EXPECT_NE(play.game.presetControls->focused(), first) << screen;
    }
}

TEST_F(Tv, GamepadPluggedInDuringPlayWorksAtOnceThroughSdl) {
    // Without this hint SDL drops joystick events while no window of the program has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    sdl::EventTranslator translator;
    // Empties the SDL queue before time moves on, so the input takes effect within the wait that
    // follows.
    const auto runFor = [&](Ms time) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            translator.handle(event, play.platform, config::stageSize);
        play.wait(time);
    };
    play.start(balloons);
    // The virtual pad has 4 axes, 15 buttons and no hats.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 4, 15, 0);
    runFor(10ms);
    // This finds only a joystick that is already open, so the translator must have handled the
    // pad's arrival in the runFor above.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    const auto click = [&](SDL_GameControllerButton button) {
        for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
            SDL_JoystickSetVirtualButton(pad, button, state);
            runFor(200ms);
        }
    };
    click(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    // Left from the first target wraps to the last one, at the right of the stage.
    EXPECT_GT(play.focus()->left, 600);
    for (int i = 0; i < 3; ++i) click(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(play.global.countComplete, 1);
    // The pad is unplugged after the game is solved, and the next scene must come all the same.
    SDL_JoystickDetachVirtual(index);
    runFor(10ms);
    EXPECT_TRUE(play.waitForNextScene(10s));
}

class PresetFiles : public testing::Test {
protected:
    // The file name contains the platform, so it has to match the "tvos" passed to the table.
    PresetTable read(const std::string& content) {
        EXPECT_TRUE(writeFile(folder.path / "control/control_presets_tvos.json", content));
        return {{.platform = "tvos", .resources = folder.path}, play.platform.console};
    }

    Play play;
    TempFolder folder;
};

// The contents go from no text, cut-off text and a wrong outer type to a record, a key and aliases
// of the wrong type. One wrong field is enough to lose the whole keyboard record.
TEST_F(PresetFiles, ThatAreWrongInAnyWayAreEmpty) {
    for (const char* content :
         {"", R"({"Keyboard": {"up": "w")", "[]", R"({"Keyboard": 1})", R"({"Keyboard": {"up": 1}})",
          R"({"Keyboard": {"aliases": "x"}})", R"({"Keyboard": {"aliases": [1]}})"}) {
        EXPECT_FALSE(read(content).presetForKeyboard()) << content;
    }
}

// Both names must lead to the same record, compared by pointer. As it is shared, its name is that
// of the device asked for last, even when read through twin. The same display name with the type
// keyboard finds nothing.
TEST_F(PresetFiles, ShareOneRecordBetweenAliasesAndAPadsManyNames) {
    const PresetTable table = read(R"({"Xbox Controller": {"fire": "buttonA", "aliases": ["Twin"]}})");
    const PresetPtr twin = table.presetForDevice({.displayName = "Twin"});
    EXPECT_EQ(table.presetForDevice({.displayName = "Microsoft 360 pad"}), twin);
    EXPECT_EQ(twin->name, "Microsoft 360 pad");
    EXPECT_FALSE(table.presetForDevice({.displayName = "Microsoft 360 pad", .type = "keyboard"}));
}

// Reads the real resource folder, so a preset file that is missing or malformed for one of the
// four systems fails here.
TEST_F(PresetFiles, AreShippedForEverySystem) {
    for (const char* platform : {"tvos", "macos", "android", "linux"}) {
        const PresetTable table({.platform = platform, .resources = RESOURCE_DIR}, play.platform.console);
        EXPECT_TRUE(table.presetForDevice({.displayName = "Gamepad"})) << platform;
    }
}

}  // namespace
}  // namespace mirrowen
