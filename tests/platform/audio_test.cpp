/*
 * Checks which playback a stop, a flood of new sounds or a dropped sound may affect. Time passes
 * only through wait, and the word lasts 1000 ms.
 */
#include "support/BarePlatform.h"

namespace mirrowen {
namespace {

class Channels : public BarePlatform {
protected:
    Audio& audio = platform.audio;
    Sound word = audio.load("word.mp3");
};

TEST_F(Channels, StoppingWhatIsOverOrMissingSilencesNothingElse) {
    // Ends before the music starts on the same channel, so stopping this old playback must not
    // silence the channel's new user.
    const Playback over = audio.play(word, {.channel = 3});
    const Playback missing = audio.play(audio.load("missing.mp3"));
    wait(1000ms);
    const Playback music = audio.play(word, {.loop = true, .channel = 3});
    wait(5000ms);
    audio.stop(over);
    audio.stop(missing);
    EXPECT_TRUE(audio.isPlaying(music));
    EXPECT_TRUE(backend.reports[Happening::stopped].empty());
}

TEST_F(Channels, FloodOfPlaysSparesTheMusicAndTheFixedChannel) {
    const Playback music = audio.play(audio.load("music.mp3"), {.loop = true});
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(audio.isPlaying(audio.play(word)));
    EXPECT_TRUE(audio.isPlaying(music));
    EXPECT_EQ(std::ranges::count(backend.channelsPlayed, Audio::fixedChannel), 0);
}

TEST_F(Channels, CompletionComesAtTheEndButNotAfterAStop) {
    std::string done;
    audio.play(word, stage, [&] { done += "whole "; });
    audio.stop(audio.play(word, stage, [&] { done += "stopped "; }));
    // A sound that can't be loaded still reports its completion, or whatever waits for it would
    // hang.
    audio.play(audio.load("missing.mp3"), stage, [&] { done += "missing "; });
    wait(999ms);
    EXPECT_EQ(done, "missing ");
    wait(1ms);
    EXPECT_EQ(done, "missing whole ");
}

TEST_F(Channels, SoundThatIsDroppedPlaysToItsEnd) {
    // A weak pointer does not keep the samples alive, so after word is emptied only the playback
    // itself can be holding them.
    const std::weak_ptr<const Clip> samples = word.clip;
    audio.play(std::exchange(word, {}));
    EXPECT_FALSE(samples.expired());
}

}  // namespace
}  // namespace mirrowen
