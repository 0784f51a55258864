#pragma once

#include <gmock/gmock.h>

#include "playtest/Harness.h"
#include "support/TempFolder.h"

namespace mirrowen {

/// How long every sound lasts in a test: unlike any delay of the game's own.
inline constexpr Ms clip = 730ms;

struct Launch {
    std::string platform = "linux";
    Environment environment = Environment::simulator;
    std::uint64_t seed = 1;
    Ms frame = 1ms;
    Size screen = config::stageSize;
    std::optional<Ms> clipLength = clip;  ///< none: every sound has its real length
    bool withoutSounds = false;
    std::map<std::string, std::string> documents;  ///< files that are there at launch
    std::vector<InputDevice> devices;
    std::filesystem::path resources = RESOURCE_DIR;
};

/// A fresh game with a documents folder of its own, and a child and a parent to play it.
class Play : public TempFolder, public Harness {
public:
    enum class BarButton { home, autoPlay, skip };

    explicit Play(const Launch& launch = {});

    /// Enters a mini-game and waits for the end of its entrance.
    void start(const std::string& miniGame);
    /// Waits for the menu to take taps.
    void reachMenu();
    bool waitForNextScene(Ms limit = 120s);

    /// Opens the drop-down and presses one of its buttons.
    void press(BarButton button);

    /// The shown pictures or texts whose name has this in it.
    std::vector<Object> find(const std::string& part);
    /// Taps the middle of the first of them.
    void tapOn(const std::string& part);

    /// What the scene offers to a finger, on the stage and clear of the control bar.
    std::vector<Object> targets();
    /// Taps targets at random, `pause` apart, until the child has solved the scene. Returns when the last tap
    /// was, or nothing if the scene went by unsolved.
    std::optional<Ms> solveByTaps(Ms pause = 3s);

    /// The events of one kind whose text has this in it.
    std::vector<Event> eventsOf(const std::string& what, const std::string& part = "") const;
    /// The sounds started since then, as "number/3".
    Names spoken(Ms since = 0ms) const;
    std::vector<Event> praises() const { return eventsOf("sound", "zubi/true/"); }

    Global& global = game.global;

private:
    Random child_;
};

/// Every registered mini-game.
Names allMiniGames();

/// For `INSTANTIATE_TEST_SUITE_P`: "script.play1.play2" gives "play1_play2".
std::string testNameOf(const std::string& scene);

/// Two times that may be apart by the rounding of a few chained steps to whole frames.
MATCHER_P(IsAbout, expected, "is about " + std::to_string(Ms(expected).count()) + " ms") {
    *result_listener << Ms(arg).count() << " ms";
    return std::chrono::abs(Ms(arg) - Ms(expected)) <= 3ms;
}

}  // namespace mirrowen
