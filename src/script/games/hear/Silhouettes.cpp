/*
 * Shows four dark animal pictures on a board and gives each its colours when it is named.
 * Silhouettes draws the names, lays the animals out in a group and counts the taps; Silhouette
 * changes the tint and speaks. Taps and autoPlay both use reveal(), and the fourth tap solves the
 * game.
 */
#include "script/games/hear/Silhouettes.h"

#include "script/games/CloudBoard.h"
#include "script/games/Item.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

class Silhouette final : public Item {
public:
    Silhouette(Platform& platform, Global& global, const std::string& name)
        : Item(platform, global, Kind::word, name) {
        // The fill colour tints the picture: dark here, and white in reveal(), which lets its own
        // colours through.
        addPicture(*this, Kind::word, name).setFillColor(Color::grey(0, 0.5));
    }

    Ms reveal() {
        touch = nullptr;
        libAnimation::effect(*this);
        setFillColor(Color::grey(1));
        return say();
    }

    Ms getTime() const { return sound.duration() + 100ms; }
};

class Silhouettes final : public MiniGame {
public:
    explicit Silhouettes(const Setup& setup) : MiniGame(setup) {
        const Names names = global.play1_3.draw(4);
        for (const Point at : {Point{270, 0}, {540, 0}, {270, 200}, {540, 200}}) {
            auto& animal = gani.add<Silhouette>(global, names[arr.size()]);
            animal.moveTo(at.x, at.y);
            arr.push_back(&animal);
            onFirstTap(animal, [this, &animal] {
                const Ms spoken = animal.reveal();
                if (++count == 4) solve(spoken + 100ms);
            });
        }
        // Centring has to follow the last animal, as it puts the middle of the grid on the group's
        // origin. At scale 0.8 the spacing of 270 by 200 becomes 216 by 160.
        gani.centreOnChildren();
        gani.place({.x = board.bang.x, .y = board.bang.y, .scale = 0.8, .alpha = 0});
    }

private:
    void showEff() override {
        board.show([this] { libAnimation::show(gani, {.name = fromSmall}); });
        startPlayAfter(500ms, [this] { handOver(arr, selectOnce(FocusView::zoom2), 200ms); });
    }

    Ms autoPlay() override {
        const Ms total = playInTurn(untapped(arr), &Silhouette::reveal, &Silhouette::getTime);
        leaveAfter(total + 200ms);
        return total;
    }

    // Declared before gani, so the board is built first and the animals' group is added after it.
    CloudBoard board{gObj, "image/vat/bang5.png"};
    Group& gani = gObj.addGroup();  // the animals
    std::vector<Silhouette*> arr;
};

}  // namespace

Design silhouettes() {
    return design<Silhouettes>();
}

}  // namespace mirrowen
