#pragma once

#include <set>

#include "playtest/Harness.h"

namespace mirrowen {

/// The game has broken one of its promises.
struct Foul : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How much of the game a run has seen.
struct Tally {
    long events = 0;
    long visits = 0;
    long solves = 0;
    long rewards = 0;
    long leftAlone = 0;
    std::set<std::string> scenes;
};

/// Watches a game from outside, by what a child would see and hear, and throws `Foul`.
class Referee {
public:
    Referee(Harness& harness, Ms frame, Tally& tally) : harness_(harness), frame_(frame), tally_(tally) {}

    /// To be called after every input and every frame.
    void watch();

    bool isInMiniGame() const { return harness_.scene().starts_with("script.play"); }
    /// The gifts wait for the child by design.
    bool areGiftsOffered() const;

private:
    /// What has been seen of the current scene.
    struct Stay {
        std::string scene;
        int praises = 0;
        int cheers = 0;
        int counts = 0;
        bool isCheering = false;
        std::optional<Ms> slideBegan;
    };

    void changeScene(const std::string& next);
    void watchMiniGame();
    void require(bool kept, const std::string& fault) const;

    Harness& harness_;
    Ms frame_;
    Tally& tally_;
    Stay stay_;
    int count_ = 0;
};

}  // namespace mirrowen
