#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/audio/Speaker.h"
#include "platform/sdl/Sdl.h"

namespace mirrowen::sdl {

/// Sound through SDL2_mixer, of which a process has one.
class Mixer final : public Speaker {
public:
    static constexpr int sampleRate = 32000;  ///< that of the files, so that loading converts nothing
    static constexpr int bufferSamples = 512;
    /// Clips are mixed this many times too quiet, so that their sum has room.
    static constexpr int headroom = 8;

    enum class Output { soundCard, none };

    /// Without a sound card it plays to nowhere, and clips still have their real durations.
    explicit Mixer(Output wanted);
    ~Mixer() override;

    bool isAudible() const { return isAudible_; }

    std::shared_ptr<const Clip> load(const std::filesystem::path& file) override;
    void play(int channel, const Clip& clip, bool loop) override;
    void stop(int channel) override;
    void setPaused(bool paused);

    /// Brings a mix back to full volume, rounding off the peaks that would otherwise be cut flat.
    static void restoreVolume(std::span<std::int16_t> samples);

private:
    bool open();

    std::optional<Service> audio_;
    bool isAudible_ = false;
};

}  // namespace mirrowen::sdl
