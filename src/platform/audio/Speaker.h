#pragma once

#include <filesystem>
#include <memory>

#include "platform/base/Time.h"

namespace mirrowen {

/// A decoded sound. A speaker derives from it to keep the samples.
struct Clip {
    explicit Clip(Ms duration) : duration(duration) {}
    virtual ~Clip() = default;

    Ms duration;
};

/// Sound output. Which channel is free, and when a sound is over, is `Audio`'s business.
class Speaker {
public:
    static constexpr int channels = 32;

    virtual ~Speaker() = default;

    /// Null if the file is missing or corrupt.
    virtual std::shared_ptr<const Clip> load(const std::filesystem::path& file) = 0;
    /// Replaces what plays on the channel (0 to `channels` - 1). The clip is kept until the channel's next
    /// use.
    virtual void play(int channel, const Clip& clip, bool loop) = 0;
    virtual void stop(int channel) = 0;
};

}  // namespace mirrowen
