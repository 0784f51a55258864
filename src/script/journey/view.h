#pragma once

#include "platform/base/Random.h"
#include "platform/display/Group.h"
#include "script/journey/JourneyPlan.h"

namespace mirrowen {

struct Wave {
    Point at;
    int picture;
};

/// What a mini-game stands on.
class Background : public Group {
public:
    Background(Platform& platform, const JourneyPlan& plan, int set, const std::vector<Wave>& waves);

    /// Sets the waves drifting.
    void run();

    Image& bg1;
    Image& bg2;
    std::vector<Image*> song;  ///< the waves
};

/// Drifts a wave to the left and round again, for ever. The larger `speed`, the slower.
void tranSong(Node& wave, double speed = 100);

/// Makes a journey's backgrounds. Each scene's next one is the following scene's current one, so the
/// hand-over between the two cannot be seen.
class View {
public:
    View(const JourneyPlan& plan, Random& random);

    Background& newCurrentView(Group& parent) const;
    Background& newNextView(Group& parent);
    /// Moves the layout numbers on. So far all three layouts look the same.
    void randomView();

private:
    void drawWaves();

    const JourneyPlan& plan_;
    Random& random_;
    int layout_ = 0;
    int nextLayout_;
    int set_;
    std::vector<Wave> waves_;
};

}  // namespace mirrowen
