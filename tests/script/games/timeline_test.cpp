// The pace of every mini-game, to the millisecond.
#include "support/Play.h"
#include "trace/classTrace.h"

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

/// The clips of a count from 1 to one of these totals.
std::string countTo(std::initializer_list<int> totals) {
    std::string pattern;
    for (const int total : totals) {
        pattern += pattern.empty() ? "(" : "|";
        for (int number = 1; number <= total; ++number) pattern += "number/" + std::to_string(number) + ' ';
    }
    return pattern + ')';
}

// clang-format off
const std::vector<Timeline> timelines{
    // Balloons
    {1, {1},    600ms, d + 300ms, 3 * d + 1900ms, "(number/[0-9]+ ){3}"},
    {1, {2, 3}, 600ms, d + 300ms, 3 * d + 1900ms, "(vocabulary/[a-z]+ ){3}"},
    // Bird sign, stumps, mole signs, paint pots, jigsaw
    {1, {8},  500ms,  d + 1500ms,    3 * d + 3100ms, "(number/[1-9] ){3}", 400ms},
    {2, {3},  500ms,  d + 800ms,     3 * d + 1900ms, "(number/[0-9]+ ){3}", 350ms},
    {2, {4},  500ms,  d + 800ms,     3 * d + 1900ms, "(alphabet/[aeiou] ){3}|(alphabet/[^aeiou] ){3}", 350ms},
    {2, {7},  500ms,  d + 600ms,     2 * d + 1300ms, "(number/[0-9]+ ){2}"},
    {2, {10}, 500ms,  d + 1200ms,    3 * d + 3100ms, "(color/[a-z]+ ){3}"},
    {2, {12}, 1500ms, 2 * d + 800ms, 5 * d + 2400ms, "(color/[a-z]+ ){4}vocabulary/[a-z]+ "},
    // Body parts
    {1, {23}, 700ms, d + 300ms, 3 * d + 1000ms,     "body/head body/arm body/leg "},
    {1, {24}, 700ms, d + 300ms, 4 * d + 1200ms,     "body/hair body/eye body/nose body/mouth "},
    {1, {25}, 700ms, d + 300ms, {400ms, d + 200ms}, "(body/(hand|finger|elbow) ){2}|(body/(knee|toe|foot) ){3}"},
    // Basket compare, inside and outside, dividers, stretch
    {2, {9},  500ms, d + 800ms, 2 * d + 1100ms, "(compare/group(more|less) ){2}", 400ms},
    {2, {13}, 500ms, d + 600ms, 2 * d + 1100ms, "other/insidebasket other/outsidebasket "},
    {2, {16}, 500ms, d + 600ms, 2 * d + 1100ms, "other/insidebox other/outsidebox "},
    {2, {17}, 500ms, d + 500ms, 2 * d + 1600ms, "other/ontheleft other/ontheright "},
    {2, {18}, 500ms, d + 500ms, d + 5700ms,     "other/ontheleft other/ontheright other/inthemiddle "},
    {2, {21}, 500ms, d + 800ms, 2 * d + 1600ms, "compare/(flower)?shorter compare/(flower)?taller "},
    // Trace boards, without the time that their glyph takes to trace
    {2, {5}, 500ms, {1100ms, d}, {1100ms, d}, "(number/[1-9] ){2}" + countTo({1, 2, 3, 4, 5, 6, 7, 8, 9}) + "number/[1-9] ", 600ms},
    {2, {6}, 500ms, 4 * d + 1200ms, 2 * d + 1300ms, "alphabet/[a-z] vocabulary/[a-z-]+ ", 600ms},
    // Count-ups
    {1, {4},  800ms, 11 * d + 200ms, 11 * d + 200ms, "number/10 " + countTo({10})},
    {3, {16}, 500ms, {400ms, d}, {400ms, d}, "number/[0-9]+ " + countTo({5, 6, 7, 8, 9, 10}), 400ms},
    // Letter lessons
    {3, {10}, 500ms, 3 * d + 600ms, 2 * d + 600ms,  "alphabet/[a-z] vocabulary/[a-z-]+ ", 600ms},
    {2, {11}, 500ms, d + 1400ms,    4 * d + 1700ms, "other/uppercase alphabet/[a-z] other/lowercase alphabet/[a-z] "},
    // Staggered grids
    {3, {7, 24}, 500ms, d + 300ms, 9 * d + 100ms, countTo({9}), 500ms},
    {3, {25},    500ms, d + 300ms, 9 * d + 100ms, countTo({9})},
    {2, {1},     500ms, d + 300ms, 9 * d + 100ms, countTo({9}), 700ms},
    // Fish, birds and rising balloons
    {3, {13}, 1300ms, d + 300ms,  {100ms, d}, countTo({6, 9}), 800ms},
    {1, {6},  1000ms, d,          {100ms, d}, countTo({3, 6, 9})},
    {1, {11}, 500ms,  d + 1100ms, 100ms,      ""},
    // Baskets
    {2, {2}, 500ms, d + 300ms, 9 * d + 600ms, countTo({9})},
    {2, {8}, 500ms, d + 600ms, {700ms, d},    countTo({7, 8, 9, 10})},
    // Flip cards
    {1, {13}, 500ms, d + 1000ms, 3 * d + 2900ms, "(number/[0-9]+ ){3}"},
    {1, {15}, 500ms, d + 1000ms, 3 * d + 2900ms, "(shape/(square|triangle|circle) ){3}"},
    // Blobs
    {1, {10}, 500ms, d + 500ms, 4 * d + 1300ms, "(color/[a-z]+ ){4}"},
    {2, {19}, 500ms, 0ms,       100ms,          ""},
    // Silhouettes
    {1, {12}, 500ms, d + 100ms, 4 * d + 700ms, "(vocabulary/[a-z]+ ){4}"},
    // Bubbles
    {3, {1},    500ms, 1300ms, 3 * d + 2500ms, "(alphabet/[aeiou] ){3}|(alphabet/[^aeiou] ){3}"},
    {3, {2},    500ms, 1300ms, 3 * d + 2500ms, "(number/[0-9]+ ){3}"},
    {3, {3, 4}, 500ms, 1300ms, 3 * d + 2500ms, "(vocabulary/[a-z]+ ){3}"},
    {3, {5},    500ms, 1300ms, 3 * d + 2500ms, "(shape/[a-z]+ ){3}"},
    {3, {6},    500ms, 1300ms, 3 * d + 2500ms, "(color/[a-z]+ ){3}"},
    // Reeds
    {3, {14}, 800ms, 2 * d + 95ms, 6 * d + 700ms, "(alphabet/[aeiouy] ){6}|(alphabet/[^aeiouy] ){6}"},
    {3, {15}, 800ms, 2 * d + 95ms, 6 * d + 700ms, "(number/[0-9]+ ){6}"},
    // Creatures
    {3, {17},     500ms, d + 500ms, 3 * d + 2500ms, "(number/[0-9]+ ){3}"},
    {3, {18, 20}, 500ms, d + 500ms, 3 * d + 2500ms, "(vocabulary/[a-z]+ ){3}"},
    {3, {19},     500ms, d + 500ms, 3 * d + 2500ms, "(alphabet/[aeiou] ){3}|(alphabet/[^aeiou] ){3}"},
    {3, {21},     500ms, d + 500ms, 3 * d + 2500ms, "(shape/[a-z]+ ){3}"},
    {3, {22},     500ms, d + 500ms, 3 * d + 2500ms, "(color/[a-z]+ ){3}"},
    // Water compare
    {3, {8}, 500ms, d + 100ms, 2 * d + 1700ms, "compare/taller compare/shorter ", 600ms},
    {3, {9}, 500ms, d + 100ms, 2 * d + 1700ms, "compare/bigger compare/smaller ", 600ms},
    // Wishes and the frog
    {1, {21, 22, 26, 27}, 800ms, 2 * d + 300ms, 3 * d + 1700ms, "((alphabet|vocabulary|number)/[a-z0-9]+ ){3}"},
    {2, {20}, 500ms, 2 * d + 300ms, 3 * d + 1700ms, "(shape/[a-z]+ ){3}"},
    {3, {11, 12}, 800ms, d + 500ms, 2 * d + 1500ms, "((alphabet|number)/[a-z0-9]+ ){2}", 600ms},
    // Slots and gaps
    {1, {17, 19}, 3500ms, 4 * d + 1000ms, 6 * d + 2300ms, "((alphabet|number)/[a-z0-9]+ ){6}"},
    {1, {18, 20}, 1000ms, d + 600ms, 3 * d + 100ms, "((color|number)/[a-z1-9]+ ){3}"},
    {3, {23}, 500ms, 5 * d + 500ms, 6 * d + 1500ms, "(number/[0-9]+ ){6}"},
    // Pairs and partners
    {1, {14, 16}, 1300ms, 2 * d + 900ms, d + 700ms, "((vocabulary|shape)/[a-z]+ ){2}"},
    {2, {15, 22}, 500ms, d + 200ms, 3 * d + 300ms, "(number/[1-9] ){3}"},
    {1, {9}, 1000ms, d + 400ms, 2 * d + 1100ms, "(alphabet/[a-z] ){2}"},
    // Outlines
    {1, {5}, 500ms, d + 700ms, 3 * d + 2200ms, "(shape/[a-z]+ ){3}"},
    {3, {26}, 800ms, d + 600ms, 3 * d + 2500ms, "(shape/[a-z]+ ){3}"},
    // Spelling
    {1, {7}, 1300ms, 2 * d + 600ms, 4 * d + 400ms, "(alphabet/[a-z] ){3}vocabulary/[a-z]{3} "},
    {2, {14}, 500ms, 2 * d + 595ms, 4 * d + 2495ms, "(alphabet/[a-z] ){3}vocabulary/[a-z]{3} "},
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
        for (const Play::Object& outline : play.find("trace/stroke"))
            tracing = 100ms + 300ms * dynamic_cast<Trace&>(*outline.node->parent()).maxId;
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
    Ms tracing{};  ///< of the glyph on a trace board
    Ms praisedAt{};
};

TEST_P(Pace, ByTaps) {
    EXPECT_THAT(play.now(), IsAbout(expected->unlock));
    play.wait(2s);  // for the title, and what follows it
    const std::optional<Ms> lastTap = play.solveByTaps();
    ASSERT_TRUE(lastTap);
    const Names said = saidUntilPraise(*lastTap);
    if (GetParam() != "script.play2.play19") {  // ends by the clock
        EXPECT_THAT(praisedAt - *lastTap - tracing, IsAbout(expected->lastTap.with(said.size())));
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
    EXPECT_THAT(praisedAt - begin - tracing, IsAbout(expected->autoPlay.with(said.size())));
}

INSTANTIATE_TEST_SUITE_P(, Pace, testing::ValuesIn(allMiniGames()),
                         [](const auto& info) { return testNameOf(info.param); });

}  // namespace
}  // namespace mirrowen
