/*
 * Plays clips through SDL_mixer's channels, with a silent driver in place of a sound card that is
 * unwanted or will not open. Each channel is turned down to an eighth, and a hook on the finished
 * mix multiplies it up again, bending the peaks.
 */
#include "platform/sdl/Mixer.h"

#include <SDL_mixer.h>

#include <cmath>

namespace mirrowen::sdl {
namespace {

using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;

struct Samples final : Clip {
    // The samples are mono and 16 bits wide, so 64000 bytes are 32000 samples, or 1000 ms. The
    // base is built first, while `decoded` still holds the chunk.
    explicit Samples(Chunk decoded)
        : Clip(1000ms * (1.0 * decoded->alen / sizeof(std::int16_t) / Mixer::sampleRate)),
          chunk(std::move(decoded)) {}

    Chunk chunk;
};

void afterMixing(void* /*unused*/, Uint8* stream, int bytes) {
    Mixer::restoreVolume({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
}

}  // namespace

Mixer::Mixer(Output wanted) : isAudible_(wanted == Output::soundCard && open()) {
    if (isAudible_) return;
    // The override outranks a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    open();
}

Mixer::~Mixer() {
    Mix_CloseAudio();
    Mix_Quit();
}

bool Mixer::open() {
    if (!audio_.emplace(SDL_INIT_AUDIO) ||
        Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, bufferSamples, nullptr, 0) != 0) {
        return false;
    }
    Mix_AllocateChannels(channels);
    // This sets the channels that exist, so it must follow their allocation.
    Mix_Volume(-1, MIX_MAX_VOLUME / headroom);
    Mix_SetPostMix(afterMixing, nullptr);
    return true;
}

std::shared_ptr<const Clip> Mixer::load(const std::filesystem::path& file) {
    Chunk chunk(Mix_LoadWAV(file.c_str()));
    if (!chunk || chunk->alen == 0) return nullptr;
    return std::make_shared<Samples>(std::move(chunk));
}

void Mixer::play(int channel, const Clip& clip, bool loop) {
    // The cast is unchecked: the clip must come from `load`.
    Mix_PlayChannel(channel, static_cast<const Samples&>(clip).chunk.get(), loop ? -1 : 0);
}

void Mixer::stop(int channel) {
    Mix_HaltChannel(channel);
}

void Mixer::setPaused(bool paused) {
    (paused ? Mix_Pause : Mix_Resume)(-1);
}

// A sample of 1000 becomes 8000, below the knee at about 22937, and stays so. One of 4096 would be
// 32768, too much for 16 bits, and is bent to about 30400; `tanh` stays within 1, so no level
// passes `full`.
void Mixer::restoreVolume(std::span<std::int16_t> samples) {
    constexpr double full = INT16_MAX;
    constexpr double knee = 0.7 * full;  // up to here nothing is changed
    for (std::int16_t& sample : samples) {
        double level = std::abs(sample * headroom);
        if (level > knee) level = knee + (full - knee) * std::tanh((level - knee) / (full - knee));
        sample = static_cast<std::int16_t>(std::copysign(level, sample));
    }
}

}  // namespace mirrowen::sdl
