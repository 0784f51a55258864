/*
 * Compares a short and a tall picture by speaking each one's word while its height swings. Stretch
 * picks one of two picture sets, places the pair and counts the taps, while Stretcher runs the
 * swing, the word and the final hop. The swing has to be stopped before the hop, since both change
 * the scale. Taps and autoPlay share Stretcher::play.
 */
#include "script/games/hear/Stretch.h"

#include "script/games/Item.h"
#include "script/games/motions.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

/// Stands on its origin, so that it grows and shrinks from the ground.
class Stretcher final : public Item {
public:
    Stretcher(Platform& platform, Global& global, const std::string& name, const std::string& picture,
              double growth)
        : Item(platform, global, "compare/", name), growth(growth) {
        addImage("image/vat/" + picture + ".png").anchorY = 1;
    }

    Ms play() {
        touch = nullptr;
        stretchEff();
        after(sound.duration(), [this] {
            // Without this the swing would go on pulling at the height while the hop sets the
            // scale.
            stopAnimations();
            animate({.y = y - 80, .scale = 0.85, .time = 300ms});
        });
        return say();
    }

    // The hop takes 300 of these 500 ms, so the thing rests for 200 ms before the next one speaks.
    Ms getTime() const { return sound.duration() + 500ms; }

private:
    void stretchEff() {
        // Both ends are worked out from the height at the call: from 1, a growth of -0.15 swings
        // between 0.85 and 1, and 0.15 between 1.15 and 1.
        toAndFro(*this, {.yScale = yScale + growth, .time = 300ms}, {.yScale = yScale, .time = 300ms});
    }

    const double growth;  // below 0, a squash
};

class Stretch final : public MiniGame {
public:
    explicit Stretch(const Setup& setup) : MiniGame(setup) {
        const int set = random.between(1, 2);
        // Set 2 has sounds of its own, such as "flowershorter"; set 1 uses the plain "shorter" and
        // "taller".
        const std::string kind = set == 2 ? "flower" : "";
        // The pictures are thap (short) and cao (tall).
        arr = {&gObj.add<Stretcher>(global, kind + "shorter", "thap" + std::to_string(set), -0.15),
               &gObj.add<Stretcher>(global, kind + "taller", "cao" + std::to_string(set), 0.15)};
        double column = 200;
        for (Stretcher* thing : arr) {
            thing->moveTo(column += 200, 370);
            onFirstTap(*thing, [this, thing] {
                const Ms spoken = thing->play();
                if (++count == 2) solve(spoken + 800ms);
            });
        }
    }

private:
    void showEff() override {
        for (Stretcher* thing : arr) libAnimation::show(*thing, {.name = topAlpha});
        startPlayAfter(500ms, [this] { handOver(arr, selectOnce(FocusView::zoom2), 200ms); });
    }

    Ms hideEff() override { return liftItemsAway(); }

    Ms autoPlay() override {
        const Ms total = playInTurn(untapped(arr), &Stretcher::play, &Stretcher::getTime);
        leaveAfter(total + 500ms);
        return total;
    }

    std::vector<Stretcher*> arr;
};

}  // namespace

Design stretch() {
    return design<Stretch>();
}

}  // namespace mirrowen
