// The pace of every mini-game, to the millisecond.
#include "support/Play.h"

namespace mirrowen {
namespace {

/// A time that may grow with the number of things said, where a scene draws how much it has to say.
struct Span {
    template <class Fixed>
    Span(Fixed fixed, Ms perClip = 0ms) : fixed(fixed), perClip(perClip) {}
    Ms with(std::size_t clips) const { return fixed + perClip * clips; }

    Ms fixed;
    Ms perClip;
};

struct Timeline {
    int journey;
    std::vector<int> scenes;
    Ms unlock;          ///< from entering
    Span lastTap;       ///< to the praise
    Span autoPlay;      ///< from its start to the praise
    std::string clips;  ///< what auto-play says, as a pattern in which every clip ends with a blank
    Ms exit = 300ms;    ///< from the end of the praise to the slide
};

constexpr Ms d = clip;

// clang-format off
const std::vector<Timeline> timelines{
    // Balloons
    {1, {1},    600ms, d + 300ms, 3 * d + 1900ms, "(number/[0-9]+ ){3}"},
    {1, {2, 3}, 600ms, d + 300ms, 3 * d + 1900ms, "(vocabulary/[a-z]+ ){3}"},
};
// clang-format on

class Pace : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        for (const Timeline& timeline : timelines) {
            for (const int number : timeline.scenes) {
                if (sceneName(allJourneys.at(timeline.journey - 1), number) == GetParam())
                    expected = &timeline;
            }
        }
        ASSERT_TRUE(expected) << "every scene needs a row";
        play.start(GetParam());
    }

    /// Plays on to the next scene, and gives what was said from `since` up to the praise.
    Names saidUntilPraise(Ms since) {
        EXPECT_TRUE(play.waitForNextScene());
        praisedAt = play.praises().at(0).t;
        Names said = play.spoken(since);
        said.erase(
            std::ranges::find_if(said, [](const auto& name) { return name.starts_with("zubi/true/"); }),
            said.end());
        return said;
    }

    Play play;
    const Timeline* expected = nullptr;
    Ms praisedAt{};
};

TEST_P(Pace, ByTaps) {
    EXPECT_THAT(play.now(), IsAbout(expected->unlock));
    play.wait(2s);  // for the title, and what follows it
    const std::optional<Ms> lastTap = play.solveByTaps();
    ASSERT_TRUE(lastTap);
    const Names said = saidUntilPraise(*lastTap);
    if (GetParam() != "script.play2.play19") {  // ends by the clock
        EXPECT_THAT(praisedAt - *lastTap, IsAbout(expected->lastTap.with(said.size())));
    }
    EXPECT_THAT(play.now() - praisedAt - d - 2500ms, IsAbout(expected->exit));
}

TEST_P(Pace, ByAutoPlay) {
    play.wait(2s);
    const Ms begin = play.now();
    play.global.autoPlay();
    const Names said = saidUntilPraise(begin);
    std::string clips;
    for (const std::string& name : said) clips += name + ' ';
    EXPECT_THAT(clips, testing::MatchesRegex(expected->clips));
    EXPECT_THAT(praisedAt - begin, IsAbout(expected->autoPlay.with(said.size())));
}

INSTANTIATE_TEST_SUITE_P(, Pace, testing::ValuesIn(allMiniGames()),
                         [](const auto& info) { return testNameOf(info.param); });

}  // namespace
}  // namespace mirrowen
