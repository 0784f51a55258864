#pragma once

#include "toddler/Referee.h"

namespace mirrowen {

/// Presses everything at once, and now and then wanders off.
class Toddler {
public:
    Toddler(const HarnessOptions& options, Tally& tally);

    /// One input, then a pause.
    void act();

private:
    /// For a stretch of play: how wild the child is, and how keen on the ways out.
    struct Mood {
        int longestPause = 0;  // in frames
        int barPercent = 0;
        int bailOutPercent = 0;
    };

    bool chance(int percent) { return random_.between(1, 100) <= percent; }
    Point somewhere();
    Point someTarget();
    std::string someDevice();
    void useFinger();
    void useKey();
    void useStick();
    void runFrame();
    void wanderOff();
    void playThenBailOut();

    Harness harness_;
    Ms frame_;
    Tally& tally_;
    Referee referee_;
    Random random_;
    Mood mood_;
    std::map<int, Point> fingersDown_;
};

}  // namespace mirrowen
