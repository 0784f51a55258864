/*
 * Tests the layer between SDL and the game: input events, frame times, the length of sounds and
 * the final volume of the mix. Events feeds SDL events, made by hand or coming from virtual
 * joysticks, to the translator and writes down as text what the game's listeners receive. The
 * pacing test runs on a clock of its own, so it takes no real time.
 */
#include <fstream>

#include "platform/sdl/EventTranslator.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/Mixer.h"
#include "platform/sdl/Offscreen.h"
#include "support/BarePlatform.h"

namespace mirrowen::sdl {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

/// SDL's events, and what the game hears of them.
class Events : public BarePlatform {
protected:
    Events() {
        // Lets joystick events through even when no window has the focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        const auto nameOf = [](const std::optional<InputDevice>& device) {
            return device ? device->descriptor + ": " : "";
        };
        // The lambdas outlive this constructor, so they take nameOf by value.
        platform.input.keys.add(stage, [=, this](const KeyEvent& key) {
            heard_.push_back(nameOf(key.device) + key.name + (key.phase == KeyPhase::down ? " down" : " up"));
            return true;
        });
        platform.input.axes.add(stage, [=, this](const AxisEvent& axis) {
            heard_.push_back(nameOf(axis.device) + axis.type + ' ' +
                             std::to_string(std::lround(axis.value * 100)));
            return true;
        });
        Box& screen = addSquare(stage, {.scale = 100});
        screen.touch = [this, &screen](const Touch& touch) {
            constexpr std::array phases{"began", "moved", "ended", "cancelled"};
            // Ties the finger to this square, so that its later phases are heard here as well.
            platform.input.capture(touch, screen);
            // The phase is used as an index, so the names above have to keep the order of
            // TouchPhase.
            heard_.push_back(std::to_string(touch.finger) + ' ' + phases.at(static_cast<int>(touch.phase)) +
                             ' ' + std::to_string(std::lround(touch.at.x)) + ' ' +
                             std::to_string(std::lround(touch.at.y)));
            return true;
        };
    }

    // The window is 1600 by 1200 and the game 800 by 480, so a mouse at 400, 600 arrives at 200,
    // 240. Fingers come as fractions: 0.5, 0.25 is 400, 120.
    void send(const SDL_Event& event) { translator.handle(event, platform, {1600, 1200}); }

    /// Since the last call.
    std::vector<std::string> heard() {
        // Virtual joysticks report through SDL's queue, so it is emptied into the translator
        // before the list is handed over.
        for (SDL_Event event; SDL_PollEvent(&event);) send(event);
        return std::exchange(heard_, {});
    }

    SDL_Joystick* plugIn(SDL_JoystickType type) {
        const SDL_VirtualJoystickDesc description{
            .version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
            .type = static_cast<Uint16>(type),
            .naxes = 4,
            .nbuttons = 15,
            .nhats = 1,
            .name = type == SDL_JOYSTICK_TYPE_GAMECONTROLLER ? "Toy Pad" : "Toy Stick"};
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(SDL_JoystickAttachVirtualEx(&description));
        // Lets the translator see the new device and throws away what was heard. SDL finds a
        // joystick by its id only once it is open, so the lookup below depends on this.
        heard();
        return SDL_JoystickFromInstanceID(id);
    }

    EventTranslator translator;

private:
    std::vector<std::string> heard_;
};

TEST_F(Events, MouseAndFingersAreSeparateTouchesUntilFocusIsLost) {
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 400, .y = 600}});
    send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5, .y = 0.25}});
    // Cut to 32 bits this id would be 0, the same as the finger before it. The game counts its own
    // numbers instead: the mouse is 0 and the fingers are 1 and 2.
    send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1LL << 32, .x = 1, .y = 1}});
    send({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 420, .y = 600}});
    send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 0, .x = 0.5, .y = 0.25}});
    // Cancels the mouse and the finger still down, each at its last place. The finger's own
    // release afterwards must not be heard.
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 1LL << 32}});
    EXPECT_THAT(heard(),
                ElementsAre("0 began 200 240", "1 began 400 120", "2 began 800 480", "0 moved 210 240",
                            "1 ended 400 120", "0 cancelled 210 240", "2 cancelled 800 480"));
}

TEST_F(Events, KeysHaveTheGamesNamesAndDoNotRepeat) {
    const std::map<SDL_Keycode, std::string> names{
        {SDLK_w, "w"},           {SDLK_SPACE, "space"},  {SDLK_RETURN, "enter"}, {SDLK_KP_ENTER, "enter"},
        {SDLK_ESCAPE, "escape"}, {SDLK_AC_BACK, "back"}, {SDLK_LEFT, "left"},    {SDLK_LSHIFT, "leftShift"}};
    for (const auto& [key, name] : names) {
        send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}});
        send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = key}}});
        send({.key = {.type = SDL_KEYUP, .keysym = {.sym = key}}});
        EXPECT_THAT(heard(), ElementsAre(name + " down", name + " up"));
    }
}

TEST_F(Events, GamepadSteersByStickAndDpadAndLetsGoWhenUnplugged) {
    SDL_Joystick* pad = plugIn(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
    ASSERT_THAT(platform.input.devices, ElementsAre(Field(&InputDevice::displayName, "Gamepad")));
    EXPECT_EQ(platform.input.devices[0].productName, "Toy Pad");

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    EXPECT_THAT(heard(), ElementsAre("Gamepad 1: y -100"));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
    EXPECT_THAT(heard(), ElementsAre("Gamepad 1: x 100"));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -3277);
    EXPECT_THAT(heard(), IsEmpty()) << "the stick must not undo the d-pad";
    // The stick counts again as soon as the d-pad is let go, so x goes to its -3277 of 32768, or
    // -10, and not to 0.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
    EXPECT_THAT(heard(), ElementsAre("Gamepad 1: buttonStart down", "Gamepad 1: x -10"));

    // Start is still down and the stick still up. Both must be let go, or the game would go on as
    // if they were held.
    SDL_JoystickDetachVirtual(0);
    EXPECT_THAT(heard(), testing::IsSupersetOf({"Gamepad 1: buttonStart up", "Gamepad 1: y 0"}));
    EXPECT_THAT(platform.input.devices, IsEmpty());
}

TEST_F(Events, ControllersTakeTheLowestFreeNumberAndAreKnownAtLaunch) {
    plugIn(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
    plugIn(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
    // The removal waits in the queue and is read by the next plugIn ahead of the new pad, which so
    // finds number 1 free. It goes to the end of the list all the same.
    SDL_JoystickDetachVirtual(0);
    plugIn(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
    EXPECT_THAT(platform.input.devices, ElementsAre(Field(&InputDevice::descriptor, "Gamepad 2"),
                                                    Field(&InputDevice::descriptor, "Gamepad 1")));
    // A translator made later finds the pads that are already plugged in.
    EXPECT_EQ(EventTranslator().devices().size(), 2);
}

TEST_F(Events, UnknownJoystickKeepsItsNameAndNumbersItsButtons) {
    SDL_Joystick* stick = plugIn(SDL_JOYSTICK_TYPE_FLIGHT_STICK);
    ASSERT_THAT(platform.input.devices, ElementsAre(Field(&InputDevice::displayName, "Toy Stick")));
    SDL_JoystickSetVirtualAxis(stick, 3, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualButton(stick, 2, 1);
    // The hat steers like a d-pad, so down arrives as y.
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_DOWN);
    EXPECT_THAT(heard(), testing::IsSupersetOf(
                             {"Joystick 1: axis3 100", "Joystick 1: button2 down", "Joystick 1: y 100"}));
}

TEST(Pacing, StepsAreEvenAndKeepRealTimeButForStalls) {
    Ms now = 0ms;
    FramePacer pacer(now);
    const auto frame = [&](Ms work) {
        const auto [wait, step] = pacer.next(now);
        now += wait + work;
        return step;
    };
    // The work runs through every value from 0 to 19 ms, so some frames take longer than a period.
    // The steps must stay even all the same, and 600 of them have to last 10 seconds.
    for (int count = 0; count < 600; ++count) ASSERT_EQ(frame(Ms(count * 7 % 20)), FramePacer::period);
    EXPECT_NEAR(now.count(), 10'000, 20);

    const Ms start = now;
    Ms played = 0ms;
    for (int count = 0; count < 100; ++count) played += frame(40ms);
    EXPECT_NEAR(played.count(), (now - start).count(), 60) << "a slow device plays at the same speed";

    // The stall shows up in the step after it, which is held below 70 ms instead of making the
    // game leap a minute ahead.
    frame(60s);
    EXPECT_LT(frame(1ms), 70ms);
    EXPECT_EQ(frame(1ms), FramePacer::period);
}

TEST(Sounds, BothFormatsHaveTheirLengthAndACorruptFileHasNone) {
    const std::filesystem::path audio = RESOURCE_DIR "/audio";
    const Ms mp3 = measureSound(audio / "common/zubi/yay.mp3").value();
    const Ms ogg = measureSound(audio / "winphone/zubi/yay.ogg").value();
    EXPECT_GT(ogg, 300ms);
    EXPECT_NEAR(mp3.count(), ogg.count(), 100);

    const TempFolder folder;
    // The stream is a temporary, so the file is written and closed before it is measured.
    std::ofstream(folder.path / "corrupt.mp3") << "not a sound at all";
    EXPECT_FALSE(measureSound(folder.path / "corrupt.mp3"));
    EXPECT_FALSE(measureSound(folder.path / "absent.mp3"));
}

TEST(Sounds, LoudMixIsRoundedOffAndAQuietOneLeftAlone) {
    constexpr std::int16_t loud = 24000 / Mixer::headroom;
    // Brought back to full volume these would be -12000, 24000, 36000 and 48000. The last two
    // don't fit into 16 bits, yet they must stay apart, so loud parts are bent and not cut off at
    // one value.
    std::array<std::int16_t, 4> mix{-loud / 2, loud, loud * 3 / 2, loud * 2};
    Mixer::restoreVolume(mix);
    EXPECT_EQ(mix[0], -12000);
    EXPECT_NEAR(mix[1], 24000, 100);
    EXPECT_LT(mix[1], mix[2]);
    EXPECT_LT(mix[2], mix[3]);
}

}  // namespace
}  // namespace mirrowen::sdl
