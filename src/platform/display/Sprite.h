#pragma once

#include <vector>

#include "platform/display/Image.h"
#include "platform/motion/Timers.h"

namespace mirrowen {

/// A picture cut into equal frames, numbered from 1, row by row.
struct Sheet {
    std::string path;
    Size frame;  ///< in points
};

struct Sequence {
    std::string name;
    std::vector<int> frames;
    Ms time;  ///< of one pass
    int loops = Timers::forever;
};

/// Shows one frame of a sheet at a time. It starts still, on the first frame of its first sequence.
class Sprite : public Image {
public:
    Sprite(Platform& platform, const Sheet& sheet, std::vector<Sequence> sequences = {});

    /// Plays the current sequence from its start.
    void play() { play(sequence()); }
    /// `onEnd` runs if the sequence plays to its end without being paused or replaced.
    void play(const std::string& name, Callback onEnd = {});
    void pause() { setFrame(frame()); }
    /// Stands still on this frame of the sheet.
    void setFrame(int frame);

    int frame() const;
    const std::string& sequence() const { return sequences_.at(current_).name; }
    bool isPlaying() const { return startedAt_.has_value(); }

protected:
    Rect source() const override;

private:
    Size frameSize_;
    std::vector<Sequence> sequences_;
    std::size_t current_ = 0;
    int stillFrame_;
    std::optional<Ms> startedAt_;
    TimerHandle end_;
};

}  // namespace mirrowen
