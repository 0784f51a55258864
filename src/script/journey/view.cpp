/*
 * Builds the backgrounds a mini-game stands on and keeps their waves moving. `View` holds the
 * picture set and wave positions between scenes: `newNextView` changes both, and the following
 * scene's `newCurrentView` reads them unchanged.
 */
#include "script/journey/view.h"

#include "config.h"
#include "platform/Platform.h"
#include "platform/display/Image.h"

namespace mirrowen {

Background::Background(Platform& platform, const JourneyPlan& plan, int set, const std::vector<Wave>& waves)
    : Group(platform),
      bg1(addImage("image/" + plan.world + std::to_string(set) + "_1" + plan.backType, config::centred)),
      bg2(addImage("image/" + plan.world + std::to_string(set) + "_2.png", config::centred)) {
    for (const Wave& wave : waves) {
        song.push_back(&addImage("image/song" + std::to_string(wave.picture) + ".png",
                                 {.x = wave.at.x, .y = wave.at.y, .scale = 0.5, .alpha = 0.5}));
    }
}

void Background::run() {
    for (Image* wave : song) tranSong(*wave);
}

void tranSong(Node& wave, double speed) {
    // The time grows with the distance left, which keeps the pace about even. From x = 80 at speed
    // 100, a draw of 2 gives 8000 - 20 = 7980 ms.
    const Ms time(wave.x * speed - 10 * wave.platform().random.between(2, 5));
    wave.animate({.x = -100, .time = time, .onComplete = [&wave] {
                      wave.x = config::stageSize.width + wave.contentWidth() / 2;
                      tranSong(wave);
                  }});
}

View::View(const JourneyPlan& plan, Random& random)
    : plan_(plan), random_(random), nextLayout_(random.between(1, 3)), set_(random.between(1, 2)) {
    randomView();
    drawWaves();
}

Background& View::newCurrentView(Group& parent) const {
    return parent.add<Background>(plan_, set_, waves_);
}

Background& View::newNextView(Group& parent) {
    // Switches between the sets: 1 % 2 + 1 is 2, and 2 % 2 + 1 is 1.
    set_ = set_ % 2 + 1;
    drawWaves();
    return newCurrentView(parent);
}

void View::randomView() {
    // The layout announced last time becomes the current one, then the loop draws until the next
    // differs.
    layout_ = nextLayout_;
    while (nextLayout_ == layout_) nextLayout_ = random_.between(1, 3);
}

void View::drawWaves() {
    if (!plan_.hasWaves) return;
    waves_.clear();
    for (int i = 1; i <= 10; ++i) {
        waves_.push_back({{80.0 * i, static_cast<double>(random_.between(190, 420))}, random_.between(3, 4)});
    }
}

}  // namespace mirrowen
