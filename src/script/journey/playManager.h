#pragma once

#include "platform/audio/Audio.h"
#include "platform/motion/Tweens.h"
#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// A journey's frame: picks the next mini-game, and leads each one out when it is done.
class PlayManager {
public:
    PlayManager(Game& game, const JourneyPlan& plan);

    /// Enters the next mini-game. Each comes once before any comes again, and none twice in a row.
    void gotoPlay();
    /// Enters this one instead.
    void gotoPlay(int number);

    /// The transition (so spelt) to the next mini-game: praise and, every ninth solve, the reward map, unless
    /// skipping; then the exit and the slide. A visit is led out once.
    void tranPLay(bool skip = false);
    void autoPlay() const;

    /// Stop everything in the list, and empty it.
    void clearAudio(std::vector<Playback>& playing) const;
    static void cancelAllTransitions(std::vector<TweenHandle>& animations);

private:
    int drawScene();
    void leave(MiniGame& scene);

    Game& game_;
    const JourneyPlan& plan_;
    std::vector<int> bag_;
    std::optional<int> current_;
    int next_;
};

}  // namespace mirrowen
