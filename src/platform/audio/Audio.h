#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/audio/Speaker.h"
#include "platform/motion/Timers.h"

namespace mirrowen {

class Console;

/// A loaded sound. One that did not load plays nothing and lasts 0 ms, so nothing ever waits for it.
struct Sound {
    std::string path;
    std::shared_ptr<const Clip> clip;

    Ms duration() const { return clip ? clip->duration : 0ms; }
    explicit operator bool() const { return clip != nullptr; }
};

/// One play of a sound. Stopping it stops that play only, never what took its channel since.
struct Playback {
    std::uint64_t serial = 0;

    /// False if nothing was started.
    explicit operator bool() const { return serial != 0; }
};

struct PlayOptions {
    bool loop = false;
    std::optional<int> channel;  ///< from 1; left out, any free one but `Audio::fixedChannel`
};

class Audio {
public:
    static constexpr int fixedChannel = 10;

    Audio(Speaker& speaker, const Clock& clock, Timers& timers, Console& console,
          std::filesystem::path folder);
    ~Audio();

    Sound load(const std::string& path);

    Playback play(const Sound& sound, const PlayOptions& options = {});
    /// `onComplete` runs when the sound has played to its end (a missing one: at once), not when it is
    /// stopped.
    Playback play(const Sound& sound, const Owner& owner, Callback onComplete,
                  const PlayOptions& options = {});

    void stop(Playback playback);
    void stopChannel(int channel);
    bool isPlaying(Playback playback) const;

private:
    struct Channel {
        Sound sound;
        std::uint64_t serial = 0;
        Ms endsAt = 0ms;
        TimerHandle completion;
    };

    int freeChannel() const;
    std::optional<int> channelOf(Playback playback) const;

    Speaker& speaker_;
    const Clock& clock_;
    Timers& timers_;
    Console& console_;
    std::filesystem::path folder_;
    std::map<std::string, std::weak_ptr<const Clip>> clips_;
    std::array<Channel, Speaker::channels> channels_;
    std::uint64_t plays_ = 0;
};

}  // namespace mirrowen
