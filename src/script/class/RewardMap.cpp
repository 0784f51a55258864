/*
 * Runs a reward as a chain of timers and animations in which each step starts the next. The four
 * map pieces come in, the world rushes past and the gifts appear; there the chain waits for
 * pick(), called by a finger or, on a TV, by a timer. leave() then rushes once more before the
 * group is removed and `onDone` is called. What lies behind the mascot sits in `backdrop_`, a
 * child of another group.
 */
#include "script/class/RewardMap.h"

#include "config.h"
#include "platform/display/Shapes.h"
#include "script/lib/libAnimation.h"

namespace mirrowen {
namespace {

using libAnimation::hide;
using libAnimation::show;

constexpr Placement hiddenAtCentre{.x = config::centre.x, .y = config::centre.y, .alpha = 0};

}  // namespace

RewardMap::RewardMap(Platform& platform, Global& global, const Sounds& sounds, Group& behind, bool assemble,
                     Callback onDone)
    : Group(platform),
      global_(global),
      sounds_(sounds),
      runmap_(std::move(onDone)),
      backdrop_(behind.addGroup()),
      fast_(backdrop_.addImage("image/fast" + nameOf(global.view.value()) + ".jpg", hiddenAtCentre)),
      getgift_(backdrop_.addImage("image/getgift" + nameOf(global.view.value()) + ".jpg", hiddenAtCentre)),
      pieces_(addGroup()),
      gifts_(addGroup({.alpha = 0})),
      box_(addImage("image/hopqua.png", hiddenAtCentre)),
      heart_(addImage("image/tim.png", {.x = 400, .y = 200, .alpha = 0})) {
    // The mini-game underneath must not answer touches that are meant for the reward.
    auto& cover = backdrop_.add<Box>(config::stageSize);
    cover.moveTo(config::centre.x, config::centre.y);
    cover.setFillColor({.alpha = 0});
    cover.touch = [&platform](const Touch& event) {
        platform.input.screenTouches.dispatch(event);
        return true;
    };
    cover.tap = [](Point) { return true; };

    for (int i = 0; i < 9; ++i) {
        // Three rows of three: i = 5 is g6.png in row 1, column 2, at x = 700 and y = 240.
        const auto [row, column] = std::div(i, 3);
        Image& gift = gifts_.addImage("image/g" + std::to_string(i + 1) + ".png",
                                      {.x = 420 + 140.0 * column, .y = 100 + 140.0 * row});
        gift.touch = [this, &gift](const Touch& event) { return touchGift(gift, event); };
    }
    showPieces(assemble);
}

void RewardMap::leaveStage() {
    // Neither the invitation nor the backdrop is a child of this group, so each has to be ended
    // here.
    platform().audio.stop(invitation_);
    backdrop_.remove();
    Group::leaveStage();
}

void RewardMap::showPieces(bool assemble) {
    platform().audio.play(sounds_.fullmap);
    int number = 0;
    for (const Point place : {Point{294, 134}, {506, 134}, {294, 347}, {506, 347}}) {
        Image& piece = pieces_.addImage("image/zubi/map" + std::to_string(++number) + ".png", hiddenAtCentre);
        // When assembling, the pieces fly from the centre to their places; otherwise they start
        // there and only fade in.
        if (!assemble) piece.moveTo(place.x, place.y);
        piece.animate({.x = place.x, .y = place.y, .alpha = 1, .time = 300ms});
    }
    // The sound sets the pace here, not the 300 ms of the animation.
    global_.after(*this, sounds_.fullmap.duration(), [this] {
        for (const auto& piece : pieces_.children()) hide(*piece);
        rush([this] { offerGifts(); });
    });
}

/// The world rushes in, and `then` runs when it is time for it to rush out.
void RewardMap::rush(Callback then) {
    platform().audio.play(sounds_.fast);
    // The wait starts when the picture is fully in, not with the sound: for a sound of 2 s, `then`
    // runs 1.9 s after that.
    show(fast_, {.name = rightAlpha, .onComplete = [this, then = std::move(then)] {
                     global_.after(*this, sounds_.fast.duration() - 100ms, then);
                 }});
}

void RewardMap::offerGifts() {
    invitation_ = platform().audio.play(sounds_.map2);
    hide(fast_, {.name = leftAlpha});
    const auto pickForTheRemote = [this] {
        if (global_.isTv()) global_.after(*this, 1000ms, [this] { pick(); });
    };
    show(getgift_, {.name = rightAlpha, .onComplete = [this, pickForTheRemote] {
                        show(gifts_, {.onComplete = pickForTheRemote});
                    }});
}

bool RewardMap::touchGift(Node& gift, const Touch& event) {
    Input& input = platform().input;
    // The capture ties the finger to the gift it came down on. Lifting it elsewhere, or sliding in
    // from outside, picks nothing.
    if (event.phase == TouchPhase::began) input.capture(event, gift);
    if (event.phase == TouchPhase::ended && input.isCaptured(event, gift) &&
        gift.contentBounds().contains(event.at)) {
        pick();
    }
    return true;
}

/// Every gift brings the same.
void RewardMap::pick() {
    // A second tap, or the TV's timer after a tap, ends here, so the reward leaves once.
    if (std::exchange(isChoice_, true)) return;
    platform().audio.stop(invitation_);
    platform().audio.play(sounds_.yay);
    // The gifts may still be fading in, and that fade would write over the 0.7.
    gifts_.stopAnimations();
    gifts_.alpha = 0.7;
    show(box_, {.name = fromSmall});
    show(heart_, {.name = bottomAlpha, .time = 700ms});
    global_.after(*this, sounds_.yay.duration() + 700ms, [this] { leave(); });
}

void RewardMap::leave() {
    hide(gifts_);
    hide(box_, {.name = toSmall});
    hide(heart_, {.name = bottomAlpha});
    hide(getgift_, {.name = leftAlpha});
    const auto finish = [this] {
        remove();
        runmap_();
    };
    rush([this, finish] {
        hide(fast_,
             {.name = leftAlpha, .onComplete = [this, finish] { global_.after(*this, 1000ms, finish); }});
    });
}

}  // namespace mirrowen
