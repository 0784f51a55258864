/*
 * Three creatures, each with a picture, drift into a triangle and bob there until they are read.
 * Reading one speaks its name and then fades it out. Taps and autoPlay() share read(), and the
 * third tap solves the game after the time it returns.
 */
#include "script/games/hear/Creatures.h"

#include "script/games/Creature.h"
#include "script/games/motions.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

using Triangle = std::array<Point, 3>;

// As y grows downwards, the first triangle has one creature above two, and the second has two
// above one.
constexpr std::array triangles{
    Triangle{{{520, 200}, {320, 320}, {680, 320}}},
    Triangle{{{320, 200}, {680, 200}, {480, 320}}},
};

class NamingCreature final : public Creature {
public:
    using Creature::Creature;

    /// Names its picture, and then leaves.
    Ms read() {
        const Ms spoken = say();
        libAnimation::effect(obj);
        after(spoken, [this] { libAnimation::hide(*this, {.name = topAlpha}); });
        return spoken + 500ms;
    }

    // Longer than the 500 ms that read() adds, which leaves a short pause between creatures in
    // automatic play.
    Ms getTime() const { return sound.duration() + 800ms; }
};

class Creatures final : public MiniGame {
public:
    Creatures(const Setup& setup, Kind kind, PoolName pool) : MiniGame(setup) {
        const Triangle& triangle = random.pick(triangles);
        const Names names = drawLesson(global.*pool, kind, 3);
        for (const Point at : triangle) {
            // The size is read before the push below, so it runs through 0, 1 and 2. The draw must
            // therefore give as many names as the triangle has points.
            auto& creature = gObj.add<NamingCreature>(global, kind, names[vat.size()]);
            creature.place({.x = at.x, .y = at.y, .scale = 0.75});
            vat.push_back(&creature);
            onFirstTap(creature, [this, &creature] {
                const Ms time = creature.read();
                if (++count == 3) solve(time);
            });
        }
    }

private:
    void showEff() override {
        for (Creature* creature : vat) driftInAndBob(*creature);
        startPlayAfter(500ms, [this] { handOver(vat, selectOnce(FocusView::cursor), 200ms); });
    }

    Ms autoPlay() override {
        const auto readAndFlash = [](NamingCreature& creature) {
            creature.read();
            libAnimation::show(creature, {.alpha = 0.5});
        };
        return leaveAfter(playInTurn(untapped(vat), readAndFlash, &NamingCreature::getTime));
    }

    std::vector<NamingCreature*> vat;  // the things, in the triangle's order
};

}  // namespace

Design creatures(Kind kind, PoolName pool) {
    return design<Creatures>(kind, pool);
}

}  // namespace mirrowen
