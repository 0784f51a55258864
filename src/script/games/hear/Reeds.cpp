/*
 * Reads out six letters or numbers that sit in pairs on three plants, and removes each after its
 * word. Reeds draws the names, builds the plants and counts the taps, while Bud speaks and
 * shrinks. The same buds are kept in two groupings: buds runs plant by plant for indexing and
 * autoPlay, and cay pairs them with their stems for entrances, exits and the row order used in
 * play.
 */
#include "script/games/hear/Reeds.h"

#include "script/games/Item.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

/// A letter or a number on a plant.
class Bud final : public Item {
public:
    Bud(Platform& platform, Global& global, Kind kind, const std::string& name, Point at)
        : Item(platform, global, kind, name) {
        addPicture(*this, kind, name);
        place({.x = at.x, .y = at.y, .scale = 0.37, .alpha = 0});
    }

    /// Says its name, and then shrinks away.
    void read(Callback onGone = {}) {
        libAnimation::effect(*this);
        after(say(), [this, onGone = std::move(onGone)] {
            libAnimation::hide(*this, {.name = toSmall, .onComplete = onGone});
        });
    }

    Ms getTime() const { return sound.duration() + 100ms; }
};

struct Plant {
    Image& stem;
    std::array<Bud*, 2> letter;  ///< top, then bottom
};

class Reeds final : public MiniGame {
public:
    Reeds(const Setup& setup, Kind kind, PoolName pool) : MiniGame(setup) {
        const Names names = drawLesson(global.*pool, kind, 6, LetterY::vowel);
        for (const double column : {1, 2, 3}) {
            Image& stem = gObj.addImage("image/vat/vatnuoc11.png");
            stem.moveTo(column * (stem.width() + 5) + 150, 410 - stem.height() / 2);
            // The number of buds made so far picks the next name, so the top bud must be added
            // before the bottom one: the first plant takes names 0 and 1, the second 2 and 3.
            Bud& top = addBud(kind, names[buds.size()], {stem.x, 172});
            Bud& bottom = addBud(kind, names[buds.size()], {stem.x, 312});
            cay.push_back({stem, {&top, &bottom}});
        }
    }

private:
    Bud& addBud(Kind kind, const std::string& name, Point at) {
        auto& bud = gObj.add<Bud>(global, kind, name, at);
        buds.push_back(&bud);
        onFirstTap(bud, [this, &bud] {
            if (++count < 6) {
                bud.read();
            } else {
                // The sixth bud solves the game from its callback, so the ending can't begin
                // before that bud has shrunk away.
                bud.read([this, &bud] { solve(bud.sound.duration()); });
            }
        });
        return bud;
    }

    // Turns the plant order into reading order: buds 0 to 5 come out as 0, 2, 4 and then 1, 3, 5.
    // The rows of three match the 3 given to selectOnce in showEff().
    std::vector<Bud*> rowByRow() const {
        std::vector<Bud*> grid;
        for (const std::size_t row : {0, 1}) {
            for (const Plant& plant : cay) grid.push_back(plant.letter[row]);
        }
        return grid;
    }

    void showEff() override {
        for (const Plant& plant : cay) {
            // The reference to the plant outlives the loop because it points into cay, which
            // doesn't change after the constructor.
            const auto sprout = [&plant] {
                for (Bud* bud : plant.letter) libAnimation::show(*bud, {.name = fromSmall});
            };
            libAnimation::show(plant.stem, {.name = topAlpha, .time = 500ms, .onComplete = sprout});
        }
        startPlayAfter(800ms, [this] { handOver(rowByRow(), selectOnce(FocusView::zoom2, 3), 200ms); });
    }

    Ms hideEff() override {
        for (const Plant& plant : cay) libAnimation::hide(plant.stem, {.name = topAlpha});
        for (Bud* bud : buds) libAnimation::hide(*bud, {.name = topAlpha});
        return 300ms;
    }

    Ms autoPlay() override {
        // A pointer to read() would lose its default argument, so a lambda makes the call without
        // a callback.
        const auto read = [](Bud& bud) { bud.read(); };
        return leaveAfter(playInTurn(untapped(buds), read, &Bud::getTime));
    }

    std::vector<Plant> cay;  // the plants, from left to right
    std::vector<Bud*> buds;  // plant by plant
};

}  // namespace

Design reeds(Kind kind, PoolName pool) {
    return design<Reeds>(kind, pool);
}

}  // namespace mirrowen
