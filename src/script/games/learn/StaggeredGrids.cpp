/*
 * Builds counting scenes of nine things on a shifted grid. Each constructor walks the places from
 * staggeredGrid, creates a thing there, registers it with addCounted and calls addCount once the
 * grid is full. CountingGame then runs the count, and what sets the scenes apart is the reaction
 * given to each thing and the way they enter and leave. WaterGrid holds the entrance that the
 * sinking things and the flowers share.
 */
#include "script/games/learn/StaggeredGrids.h"

#include "script/games/Mole.h"
#include "script/games/learn/CountingGame.h"
#include "script/games/learn/Sinker.h"
#include "script/games/motions.h"

namespace mirrowen {
namespace {

/// Three rows of three, with the middle row 75 points to the right.
std::vector<Point> staggeredGrid(Point first, Size spacing) {
    std::vector<Point> places;
    for (const int row : {0, 1, 2}) {
        for (const int column : {0, 1, 2}) {
            // row % 2 is 1 for the middle row alone. From {315, 220} with a spacing of {160, 80},
            // the first row has x = 315, 475 and 635, the second 390, 550 and 710 at y = 300, and
            // the third is back at 315 with y = 380. Places come row by row, which is also the
            // order in which auto-play counts.
            places.push_back(
                {first.x + column * spacing.width + row % 2 * 75, first.y + row * spacing.height});
        }
    }
    return places;
}

/// What the grids on the water share: their things drift in from the right, and bob.
class WaterGrid : public CountingGame {
public:
    using CountingGame::CountingGame;

protected:
    static constexpr Placement numeralPlace{.x = 150, .y = 140, .scale = 0.7};

private:
    void showEff() override {
        for (Node* object : objects()) driftInAndBob(*object);
        startPlayAfter(500ms, [this] { handOver(objects(), selectOnce(FocusView::cursor, 3), 200ms); });
    }
};

class SinkingGrid final : public WaterGrid {
public:
    enum class Things { barrelsOrStones, stonesWithEyes };

    SinkingGrid(const Setup& setup, Things things) : WaterGrid(setup) {
        // One draw settles two things: the height of the grid and, for barrelsOrStones, the
        // picture. Stones start at 240 and barrels at 210, while stones with eyes may stand at
        // either height.
        const bool low = random.between(1, 2) == 2;
        for (const Point place : staggeredGrid({325, low ? 240.0 : 210.0}, {150, 80})) {
            Sinker& sinker = things == Things::stonesWithEyes ? addStoneWithEyes()
                             : low                            ? addStone()
                                                              : addBarrel();
            sinker.moveTo(place.x, place.y);
            addCounted(sinker, [&sinker] { sinker.hide(); });
        }
        addCount(numeralPlace);
    }

private:
    static Waterline stoneLine() { return {"image/vat/mask_da1.png", -15, {-5, 20}}; }

    Sinker& addBarrel() {
        return gObj.add<Sinker>("image/vat/vatnuoc6.png",
                                Waterline{"image/vat/mask_vatnuoc6.png", -15, {0, 50}});
    }

    Sinker& addStone() { return gObj.add<Sinker>("image/vat/da1.png", stoneLine()); }

    Sinker& addStoneWithEyes() {
        // The Sinker constructor calls this builder and puts its mask on whatever node comes back,
        // so the moving sprite sinks behind the waterline as a plain picture does.
        return gObj.add<Sinker>(stoneLine(), [this](Group& sinker) -> Node& {
            const Sequence active{"active", {1, 1, 1, 3, 3, 3, 3, 3, 1, 1, 1, 2, 1, 1}, 2500ms};
            auto& stone =
                sinker.add<Sprite>(Sheet{"image/vat/vatnuoc13.png", {122, 49}}, std::vector{active});
            // Each wakes at a time of its own, so that they do not move in step.
            after(100ms * random.between(10, 50), [&stone] { stone.play(); });
            return stone;
        });
    }

    Ms hideEff() override {
        dismissTheRest();
        return 500ms;
    }
};

class FlowerGrid final : public WaterGrid {
public:
    explicit FlowerGrid(const Setup& setup) : WaterGrid(setup) {
        // Drawn once, so the nine flowers start alike. The range works because open and bud are
        // neighbouring frames; a frame numbered between them would be drawn too.
        const int state = random.between(open, bud);
        for (const Point place : staggeredGrid({315, 220}, {160, 80})) {
            auto& flower = gObj.add<Sprite>(Sheet{"image/vat/vatnuoc12.png", {266, 147}});
            flower.place({.x = place.x, .y = place.y, .scale = 0.65});
            flower.setFrame(state);
            addCounted(flower, [&flower] { pick(flower); });
        }
        addCount(numeralPlace);
    }

private:
    // The frames of the sheet.
    static constexpr int open = 1;
    static constexpr int bud = 2;
    static constexpr int sparkling = 3;

    static void pick(Sprite& flower) {
        // A counted bud opens and stays on the water, while a flower that was already open
        // sparkles and fades out. The frame is read before it is changed, so one call never does
        // both.
        if (flower.frame() == bud) {
            flower.setFrame(open);
        } else {
            flower.setFrame(sparkling);
            libAnimation::hide(flower, {.name = topAlpha, .time = 500ms});
        }
    }
};

class MoleGrid final : public CountingGame {
public:
    explicit MoleGrid(const Setup& setup) : CountingGame(setup) {
        // Chosen outside the loop, so that the nine moles share one look.
        const Mole::Look look = random.between(1, 2) == 1 ? Mole::Look::wide : Mole::Look::narrow;
        for (const Point place : staggeredGrid({315, 205}, {160, 95})) {
            auto& mole = gObj.add<Mole>(global, look);
            mole.moveTo(place.x, place.y);
            moles.push_back(&mole);
            addCounted(mole, [&mole] { mole.hide(); });
        }
        addCount({.x = 140, .y = 180, .scale = 0.7});
    }

private:
    void showEff() override {
        for (Mole* mole : moles) {
            // Each mole takes 200 to 300 ms to appear and then runs its own show, so they do not
            // come up in step. The slowest has appeared before play starts at 500 ms.
            libAnimation::show(*mole, {.name = topAlpha,
                                       .time = 100ms + 10ms * random.between(10, 20),
                                       .len = 20,
                                       .onComplete = [mole] { mole->show(); }});
        }
        startPlayAfter(500ms, [this] { handOver(moles, selectOnce(FocusView::zoom2, 3), 200ms); });
    }

    Ms hideEff() override {
        dismissTheRest();
        // The uncounted moles get 300 ms to go down before the whole scene is hidden, and the
        // remaining 400 ms are left for that.
        after(300ms, [this] { libAnimation::hide(gObj); });
        return 700ms;
    }

    // Kept besides the base class's list, which holds plain nodes, because showEff calls Mole's
    // own show.
    std::vector<Mole*> moles;
};

}  // namespace

Design barrelGrid() {
    return design<SinkingGrid>(SinkingGrid::Things::barrelsOrStones);
}

Design stoneGrid() {
    return design<SinkingGrid>(SinkingGrid::Things::stonesWithEyes);
}

Design flowerGrid() {
    return design<FlowerGrid>();
}

Design moleGrid() {
    return design<MoleGrid>();
}

}  // namespace mirrowen
