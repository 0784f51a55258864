/*
 * Plays the game with seeded random input while a `Referee` checks it. `act` sends one finger, key
 * or stick input, lets the referee look, then runs a random number of frames; now and then it also
 * leaves the game alone or taps quickly and bails out. The current mood sets how long the pauses
 * are and how often the ways out are tried. A broken rule surfaces as a `Foul`, thrown through
 * `act` to the caller.
 */
#include "toddler/Toddler.h"

namespace mirrowen {
namespace {

/// Longer than the idle timer, the longest auto-play and a reward map together.
constexpr Ms patience = 120s;

/// The toggle, home, auto and skip.
constexpr std::array<Point, 4> barButtons{{{758, 32}, {758, 106}, {758, 174}, {758, 241}}};
// Outside the 0 to 3 that `useFinger` draws from, so this touch never mixes with those tracked in
// `fingersDown_`.
constexpr int restingFinger = 4;

// Repeated names raise the odds: "space" fills three of the seven places.
const Names playKeys{"w", "a", "s", "d", "space", "space", "space"};
const Names padKeys{"buttonA", "buttonA", "buttonA", "buttonX", "buttonY", "button3", "button9"};
const Names wayOutKeys{"enter", "enter", "buttonStart", "buttonB", "menu", "escape", "back", "left"};

}  // namespace

// `harness_` must be declared before `referee_`, which keeps a reference to it. The input's
// generator starts from the complement of the harness's seed, so one number replays both without
// giving them the same start.
Toddler::Toddler(const HarnessOptions& options, Tally& tally)
    : harness_(options),
      frame_(options.frame),
      tally_(tally),
      referee_(harness_, options.frame, tally),
      random_(~options.seed) {}

void Toddler::act() {
    // A pause of 0 marks a mood not yet drawn. Every choice below is at least 1, so this happens
    // only on the first call.
    if (mood_.longestPause == 0 || random_.between(1, 400) == 1) {
        mood_ = {random_.pick(std::array{1, 4, 12, 30}), random_.pick(std::array{0, 0, 0, 2, 25}),
                 random_.pick(std::array{0, 5, 60})};
    }
    ++tally_.events;
    // On a TV this makes 15% finger, 68% keys and 17% stick; on a touch screen 90%, 8% and 2%.
    if (chance(harness_.game.global.isTv() ? 15 : 90)) {
        useFinger();
    } else if (chance(80)) {
        useKey();
    } else {
        useStick();
    }
    referee_.watch();

    for (int frames = random_.between(0, mood_.longestPause); frames > 0; --frames) runFrame();
    if (referee_.isInMiniGame() && random_.between(1, 600) == 1) wanderOff();
    const Global& global = harness_.game.global;
    if (global.visit && global.visit->isOpen() && !global.isTouch && chance(mood_.bailOutPercent))
        playThenBailOut();
}

/// The worst moment for home, auto or skip is just after a tap, while the scene still has steps pending.
void Toddler::playThenBailOut() {
    const bool isTv = harness_.game.global.isTv();
    // Each step counts as an event, so a bail-out uses up part of the game's event allowance.
    const auto then = [this](int frames) {
        ++tally_.events;
        referee_.watch();
        while (frames-- > 0) runFrame();
    };
    const auto openBar = [&] {
        if (harness_.game.control.getMenuStatus()) return;
        isTv ? harness_.key("enter") : harness_.tap(barButtons.front());
        then(19);
    };

    // On a touch screen the bar is opened before the taps, so that its button can follow the last
    // one at once. The second `openBar` then does nothing unless the bar has closed meanwhile.
    if (!isTv) openBar();
    for (int taps = random_.between(1, 12); taps > 0; --taps) {
        // The finger stays down: lifted over the background, it would close the drop-down.
        isTv ? harness_.key("space")
             : harness_.platform.input.touch(TouchPhase::began, someTarget(), restingFinger);
        then(random_.between(1, 6));
    }
    openBar();
    // An index into `barButtons`: home once, auto twice and skip three times in six. On a TV it is
    // also the number of presses of "s", so skip takes three.
    const int button = random_.pick(std::array{1, 2, 2, 3, 3, 3});
    for (int step = 0; isTv && step < button; ++step) harness_.key("s");
    isTv ? harness_.key("space") : harness_.tap(barButtons.at(button));
    then(1);
}

/// Mostly at something that can be tapped; otherwise anywhere, the rim of the screen included.
Point Toddler::somewhere() {
    if (chance(mood_.barPercent)) return random_.pick(barButtons);
    if (chance(70)) return someTarget();
    return {1.0 * random_.between(-5, 805), 1.0 * random_.between(-5, 485)};
}

Point Toddler::someTarget() {
    std::vector<Harness::Object> targets = harness_.objects();
    std::erase_if(targets,
                  [](const auto& each) { return !each.tappable || each.name.starts_with("image/btn"); });
    // With no target left, the tap goes to the centre, so `pick` never gets an empty list.
    return targets.empty() ? config::centre : random_.pick(targets).bounds.centre();
}

void Toddler::useFinger() {
    Input& input = harness_.platform.input;
    const int finger = random_.between(0, 3);
    const auto down = fingersDown_.find(finger);
    if (down == fingersDown_.end() || chance(2)) {  // the system may lose a finger's end
        input.touch(TouchPhase::began, fingersDown_[finger] = somewhere(), finger);
    } else if (chance(20)) {
        // The map keeps the finger's latest point, so that a later end is reported where the
        // finger last was.
        input.touch(TouchPhase::moved, down->second = somewhere(), finger);
    } else {
        input.touch(chance(10) ? TouchPhase::cancelled : TouchPhase::ended, down->second, finger);
        // Erased only after the call above, which still reads the point through `down`.
        fingersDown_.erase(down);
    }
}

/// The keyboard, the remote, or once in a while a controller that the game has never seen.
std::string Toddler::someDevice() {
    if (harness_.scene() == "control.setupControls" && chance(50)) {
        return "Toy " + std::to_string(random_.between(1, 3));
    }
    if (random_.between(1, 3000) == 1) return "Toy " + std::to_string(random_.between(1, 3));
    return chance(70) ? "" : "Gamepad 1";
}

void Toddler::useKey() {
    const std::string device = someDevice();
    const bool isAssigning = harness_.scene() == "control.setupControls";
    // `barPercent` is often 0, so the setup screen has a fixed share of its own; otherwise a whole
    // mood could pass there without a deliberate try at leaving.
    const bool wantsOut = chance(isAssigning ? 40 : mood_.barPercent);
    const std::string& name = random_.pick(wantsOut ? wayOutKeys : device.empty() ? playKeys : padKeys);
    if (chance(95)) {
        harness_.key(name, device);
    } else {
        harness_.platform.input.key({chance(50) ? KeyPhase::down : KeyPhase::up, name});  // half a stroke
    }
}

void Toddler::useStick() {
    const std::string device = someDevice();
    const std::string axis = chance(50) ? "x" : "y";
    harness_.axis(axis, random_.between(-100, 100) / 100.0, device.empty() ? "Gamepad 1" : device);
}

void Toddler::runFrame() {
    harness_.wait(frame_);
    referee_.watch();
}

void Toddler::wanderOff() {
    ++tally_.leftAlone;
    const std::string scene = harness_.scene();
    // `runFrame` is the loop's step, so `continue` still advances the clock. Past the limit,
    // waiting is excused only if gifts are on offer and this isn't a TV.
    for (const Ms limit = harness_.now() + patience; harness_.scene() == scene; runFrame()) {
        if (harness_.now() < limit) continue;
        if (referee_.areGiftsOffered() && !harness_.game.global.isTv()) return;
        throw Foul(scene + ": never goes on");
    }
}

}  // namespace mirrowen
