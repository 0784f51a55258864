#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <fstream>
#include <span>

namespace mirrowen {
namespace {

/// The largest sample of a sound as a fraction of full scale; nothing if it does not decode.
std::optional<double> peakOf(const std::string& file) {
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!chunk) return std::nullopt;
    int peak = 0;
    for (const int sample : std::span(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / 2)) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak / 32768.0;
}

// That the game asks for no clip beyond these is shown by playing every scene.
TEST(ShippedSounds, DecodeInBothFormatsAndAreNeitherSilentNorClipped) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(Mix_OpenAudioDevice(32000, AUDIO_S16SYS, 1, 512, nullptr, 0), 0) << Mix_GetError();

    std::ifstream script(SOURCE_DIR "/tools/voice/script.tsv");
    int sounds = 0;
    std::string row;
    for (std::getline(script, row); std::getline(script, row); ++sounds) {
        const std::string name = row.substr(0, row.find('\t'));
        for (const std::string& file : {"common/" + name + ".mp3", "winphone/" + name + ".ogg"}) {
            EXPECT_THAT(peakOf(RESOURCE_DIR "/audio/" + file),
                        testing::Optional(testing::AllOf(testing::Gt(0.03), testing::Lt(0.999))))
                << file;
        }
    }
    EXPECT_EQ(sounds, 197);
    Mix_CloseAudio();
}

}  // namespace
}  // namespace mirrowen
