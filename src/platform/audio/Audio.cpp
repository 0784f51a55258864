/*
 * Plays clips on a fixed number of channels and judges by the clock, not by the speaker, when each
 * one ends. `play` stops what its channel was playing and returns a serial number, by which `stop`
 * and isPlaying find the channel again; once the sound has ended or been replaced, they find none.
 * Channels count from 1 here and from 0 in the speaker.
 */
#include "platform/audio/Audio.h"

#include "platform/system/Console.h"

namespace mirrowen {

Audio::Audio(Speaker& speaker, const Clock& clock, Timers& timers, Console& console,
             std::filesystem::path folder)
    : speaker_(speaker), clock_(clock), timers_(timers), console_(console), folder_(std::move(folder)) {}

Audio::~Audio() {
    for (int index = 0; index < Speaker::channels; ++index) speaker_.stop(index);
}

Sound Audio::load(const std::string& path) {
    // The map does not keep clips alive: one is shared while somebody holds it, and is loaded anew
    // after that.
    std::shared_ptr<const Clip> clip = clips_[path].lock();
    if (!clip) clips_[path] = clip = speaker_.load(folder_ / path);
    if (!clip) console_.missing(path);
    return {path, clip};
}

Playback Audio::play(const Sound& sound, const PlayOptions& options) {
    if (!sound) return {};
    const int number = options.channel.value_or(freeChannel());
    stopChannel(number);
    speaker_.play(number - 1, *sound.clip, options.loop);
    // A sound of 1200 ms begun at 5000 ends at 6200; a loop gets the largest time and so stays
    // busy until stopped.
    channels_.at(number - 1) = {sound, ++plays_, options.loop ? Ms::max() : clock_.now() + sound.duration()};
    console_.note(Happening::sound, sound.path);
    return {plays_};
}

Playback Audio::play(const Sound& sound, const Owner& owner, Callback onComplete,
                     const PlayOptions& options) {
    const Playback playback = play(sound, options);
    // A loop has no end to report, so its onComplete is dropped.
    if (options.loop) return playback;
    const TimerHandle completion = timers_.after(owner, sound.duration(), std::move(onComplete));
    // Kept with the channel so that stopChannel can cancel it: a sound that is cut off does not
    // report completion.
    if (const auto number = channelOf(playback)) channels_.at(*number - 1).completion = completion;
    return playback;
}

void Audio::stop(Playback playback) {
    if (const auto number = channelOf(playback)) stopChannel(*number);
}

void Audio::stopChannel(int channel) {
    Channel& playing = channels_.at(channel - 1);
    // A sound that has run out keeps its completion timer, which may still be due in this frame.
    if (clock_.reached(playing.endsAt)) return;
    speaker_.stop(channel - 1);
    playing.endsAt = clock_.now();
    playing.completion.cancel();
    console_.note(Happening::stopped, playing.sound.path);
}

bool Audio::isPlaying(Playback playback) const {
    return channelOf(playback).has_value();
}

/// The channel that has been silent longest or, with all of them busy, will be soonest: never the music's.
int Audio::freeChannel() const {
    int best = 1;
    for (int number = 2; number <= Speaker::channels; ++number) {
        // The strict comparison leaves a tie with the lower number.
        if (number != fixedChannel && channels_[number - 1].endsAt < channels_[best - 1].endsAt)
            best = number;
    }
    return best;
}

std::optional<int> Audio::channelOf(Playback playback) const {
    for (int number = 1; number <= Speaker::channels; ++number) {
        const Channel& channel = channels_[number - 1];
        if (channel.serial == playback.serial && !clock_.reached(channel.endsAt)) return number;
    }
    return std::nullopt;
}

}  // namespace mirrowen
