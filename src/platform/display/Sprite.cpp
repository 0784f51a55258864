/*
 * Picks the part of a sheet to show, either a fixed frame or one worked out from the time since
 * play began. A set `startedAt_` is what makes the sprite play. Sequences with a finite number of
 * loops also hold a timer, which turns them back into a still frame at the end.
 */
#include "platform/display/Sprite.h"

#include <algorithm>

#include "platform/Platform.h"

namespace mirrowen {

// A sequence needs at least one frame: `front()` here, and `back()` and the modulo below, rely on
// it.
Sprite::Sprite(Platform& platform, const Sheet& sheet, std::vector<Sequence> sequences)
    : Image(platform, sheet.path),
      frameSize_(sheet.frame),
      sequences_(std::move(sequences)),
      stillFrame_(sequences_.empty() ? 1 : sequences_.front().frames.front()) {}

void Sprite::play(const std::string& name, Callback onEnd) {
    current_ = std::ranges::find(sequences_, name, &Sequence::name) - sequences_.begin();
    const Sequence& playing = sequences_.at(current_);
    startedAt_ = platform().clock.now();
    // Otherwise the end of the sequence played before would stop this one.
    end_.cancel();
    if (playing.loops == Timers::forever) return;
    end_ = platform().timers.after(*this, playing.time * playing.loops,
                                   [this, &playing, onEnd = std::move(onEnd)] {
                                       // Comes before `onEnd`, which may start another sequence
                                       // that this call would stop.
                                       setFrame(playing.frames.back());
                                       if (onEnd) onEnd();
                                   });
}

void Sprite::setFrame(int frame) {
    stillFrame_ = frame;
    startedAt_.reset();
    end_.cancel();
}

// Worked out from the clock when asked for, so a playing sprite costs nothing between two draws.
int Sprite::frame() const {
    if (!startedAt_) return stillFrame_;
    const Sequence& playing = sequences_[current_];
    const double passes = (platform().clock.now() - *startedAt_) / playing.time;
    // With 4 frames in 400 ms, 500 ms make 1.25 passes and step 5, which wraps to the second
    // frame. The small addition keeps rounding from falling just short of a whole step.
    const auto step = static_cast<std::size_t>(passes * static_cast<double>(playing.frames.size()) + 1e-6);
    return playing.frames[step % playing.frames.size()];
}

Rect Sprite::source() const {
    const double width = frameSize_.width * Picture::pixelsPerPoint;
    const double height = frameSize_.height * Picture::pixelsPerPoint;
    // With 4 columns, frame 6 is in row 1, column 1, both from 0. The `max` avoids dividing by
    // zero while the picture has no width.
    const auto [row, column] =
        std::div(frame() - 1, std::max(1, static_cast<int>(picture().pixels.width / width)));
    return {column * width, row * height, (column + 1) * width, (row + 1) * height};
}

}  // namespace mirrowen
