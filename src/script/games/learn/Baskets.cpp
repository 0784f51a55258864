/*
 * Runs two counting games in which tapped things end up in a basket. Both register their objects
 * with CountingGame through addCounted, together with a pick() callback that plays the move. The
 * basket is two pictures, back and front, and the things must stay between them in drawing order
 * to look as if they lie inside. A move has two stages: the thing fades out upwards, is put above
 * the basket unseen, and falls in while it fades back. autoPlay gets its length from
 * countTheRest() and adds a pause.
 */
#include "script/games/learn/Baskets.h"

#include <algorithm>

#include "script/games/learn/CountingGame.h"

namespace mirrowen {
namespace {

class MushroomBasket final : public CountingGame {
public:
    explicit MushroomBasket(const Setup& setup)
        : CountingGame(setup),
          gio1(gObj.addImage("image/vat/gio2_1.png", basket)),
          gNam(gObj.addGroup()),
          gio2(gObj.addImage("image/vat/gio2_2.png", basket)) {
        const std::string picture = "image/vat/nam" + std::to_string(random.between(1, 6)) + ".png";
        // Five mushrooms stand at x 210 to 730 and four below them at 285 to 675, which sets the
        // second row between the first: nine in all.
        for (int i = 1; i <= 5; ++i) addMushroom(picture, 130 * i + 80, 140);
        for (int i = 1; i <= 4; ++i) addMushroom(picture, 130 * i + 155, 220);
        addCount({.x = 95, .y = 200, .scale = 0.5});
        gio2.toFront();
    }

private:
    static constexpr Placement basket{.x = 480, .y = 360, .scale = 0.6};

    void addMushroom(const std::string& picture, double x, double y) {
        Image& mushroom = gNam.addImage(picture, {.x = x, .y = y, .scale = 0.4});
        // Added after its mushroom, and 50 lower, so the grass covers the foot.
        Image& co = gNam.addImage("image/vat/conam.png", {.x = x, .y = y + 50, .scale = 0.45});
        gCo.push_back(&co);
        addCounted(mushroom, [this, &mushroom, &co] { pick(mushroom, co); });
    }

    void pick(Image& mushroom, Image& co) {
        const auto drop = [this, &mushroom, &co] {
            libAnimation::hide(co);
            // Only now is the mushroom invisible, so the jump to the basket doesn't show. It then
            // falls from y 280 to 330.
            mushroom.moveTo(basket.x, basket.y - 80);
            mushroom.animate(
                {.y = basket.y - 30, .rotation = random.between(-20, 20), .alpha = 1, .time = 300ms});
        };
        // Puts the latest mushroom above those already in the basket.
        mushroom.toFront();
        libAnimation::hide(mushroom, {.name = topAlpha, .onComplete = drop});
    }

    void showEff() override {
        for (Image* half : {&gio1, &gio2}) libAnimation::show(*half, {.name = topAlpha});
        for (Image* co : gCo) libAnimation::show(*co);
        for (Node* mushroom : objects())
            libAnimation::show(*mushroom, {.name = topAlpha, .time = 200ms + 10ms * random.between(1, 10)});
        startPlayAfter(500ms, [this] { handOver(objects(), selectOnce(FocusView::zoom2), 200ms); });
    }

    Ms hideEff() override {
        for (Image* half : {&gio1, &gio2}) libAnimation::hide(*half, {.name = topAlpha});
        for (Node* mushroom : objects()) {
            // A cleared touch marks a mushroom that has been picked. It leaves with the basket,
            // while the others stay where they stand.
            if (!mushroom->touch) libAnimation::hide(*mushroom, {.name = topAlpha});
        }
        return 300ms;
    }

    Ms autoPlay() override { return leaveAfter(countTheRest() + 500ms); }

    Image& gio1;              // the back of the basket (gio)
    Group& gNam;              // the mushrooms (nam) and their grass
    Image& gio2;              // its front
    std::vector<Image*> gCo;  // the grass (co) at each mushroom's foot
};

// Unlike the mushrooms, the fruits lie in gObj itself beside the basket's halves, so pick()
// doesn't raise them, which would put them before the basket's front.
class FruitBasket final : public CountingGame {
public:
    explicit FruitBasket(const Setup& setup)
        : CountingGame(setup),
          gio1(gObj.addImage("image/vat/gio3_1.png", basket)),
          gio2(gObj.addImage("image/vat/gio3_2.png", basket)) {
        const int num = random.between(7, 10);
        for (int i = 0; i < num; ++i) {
            // Fills rows of three from the back: fruit 4 lies in row 1 at x 430, y 330, and a
            // tenth would start row 3 at x 400, y 370.
            const int row = i / 3;
            Image& fruit = gObj.addImage("image/vat/traicay" + std::to_string(random.between(1, 6)) + ".png",
                                         {.x = 400.0 + 30 * (i % 3), .y = 310.0 + 20 * row, .scale = 0.8});
            addCounted(fruit, [this, &fruit] { pick(fruit); });
        }
        addCount({.x = 100, .y = 150, .scale = 0.5});
        gio2.toFront();
    }

private:
    static constexpr Placement basket{.x = 650, .y = 350, .scale = 0.8};

    // How far a fruit rises as it fades, and how long the two stages of its move last.
    struct Flight {
        double rise;
        Ms riseTime;
        Ms dropTime;
    };

    void pick(Image& fruit) {
        // autoPlay uses a shorter flight, 600 ms in all against 1000 ms after a tap. The flight is
        // copied into `drop`, which runs after pick() has returned.
        const Flight flight =
            visit.endsBy(Ending::autoPlay) ? Flight{50, 300ms, 300ms} : Flight{100, 600ms, 400ms};
        const auto drop = [this, &fruit, flight] {
            fruit.moveTo(basket.x + random.between(-12, 12), basket.y - 100);
            fruit.setScale(0.7);
            fruit.animate({.y = basket.y - 30, .alpha = 1, .time = flight.dropTime});
        };
        libAnimation::hide(
            fruit, {.name = topAlpha, .time = flight.riseTime, .len = flight.rise, .onComplete = drop});
    }

    void showEff() override {
        for (Image* half : {&gio1, &gio2}) libAnimation::show(*half, {.name = topAlpha, .len = 20});
        // Later fruits overlap earlier ones, so the reversed order offers the uncovered ones
        // first.
        std::vector<Node*> frontFirst = objects();
        std::ranges::reverse(frontFirst);
        for (Node* fruit : frontFirst) libAnimation::show(*fruit, {.name = topAlpha});
        startPlayAfter(500ms,
                       [this, frontFirst] { handOver(frontFirst, selectOnce(FocusView::zoom2), 200ms); });
    }

    Ms hideEff() override { return liftItemsAway(); }

    void finish(Ms spoken) override {
        // markSolved() guards the ending, so the basket is carried off only if it returns true. A
        // word of 900 ms lifts everything at 1200 ms and leaves the scene at 1500 ms.
        if (markSolved()) carryOffAfter(spoken + 300ms);
    }

    Ms autoPlay() override { return carryOffAfter(countTheRest() + 300ms); }

    /// The basket leaves before the praise.
    Ms carryOffAfter(Ms delay) {
        after(delay, [this] { liftItemsAway(); });
        return leaveAfter(delay + 300ms);
    }

    Image& gio1;  // the back of the basket (gio)
    Image& gio2;  // its front
};

}  // namespace

Design mushroomBasket() {
    return design<MushroomBasket>();
}

Design fruitBasket() {
    return design<FruitBasket>();
}

}  // namespace mirrowen
