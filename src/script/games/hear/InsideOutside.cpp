/*
 * Two examples show the same container, one with a thing in it and one with the thing beside it.
 * Playing an example brings up a hand over the thing, speaks the matching phrase and fades the
 * example out. Both are built from one Look, and they differ in the layering and position of the
 * thing and in the phrase. The second tap solves the game.
 */
#include "script/games/hear/InsideOutside.h"

#include "script/class/gfunc.h"
#include "script/games/Item.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

struct Look {
    std::string name;  ///< how the phrases end
    std::string back;
    std::string front;
    std::string thing;
    // Height of the whole outside example on the screen. The inside one stands at 310 for both
    // containers.
    double outsideY;
    // Distance from the thing up to the hand, in the example's own unscaled coordinates.
    double handAbove;
};

Look lookOf(Container container, Random& random) {
    if (container == Container::box) {
        return {.name = "box",
                .back = "image/vat/hop1-1.png",
                .front = "image/vat/hop1-2.png",
                .thing = "image/vat/bong1.png",
                .outsideY = 335,
                .handAbove = 95};
    }
    return {.name = "basket",
            .back = "image/vat/gio3_1.png",
            .front = "image/vat/gio3_2.png",
            .thing = "image/vat/traicay" + std::to_string(random.between(2, 5)) + ".png",
            .outsideY = 345,
            .handAbove = 70};
}

enum class Where { inside, outside };

/// A container, and a thing in it or beside it.
class Example final : public Item {
public:
    // The name joins the place and the container, as in "insidebox" or "outsidebasket".
    Example(Platform& platform, Global& global, const Look& look, Where where)
        : Item(platform, global, "other/", (where == Where::inside ? "inside" : "outside") + look.name),
          obj(addImage(look.thing, {.x = 10, .y = -40, .alpha = 0})),
          hand(addImage("image/hand.png", {.alpha = 0})) {
        // The thing already exists, so sending the back behind it and adding the front after it
        // leaves the thing between the two, partly covered.
        addImage(look.back).toBack();
        addImage(look.front);
        if (where == Where::outside) {
            obj.moveTo(-90, 10);
            // Beside the container, the thing must no longer be covered by its front.
            obj.toFront();
        }
        // Comes after the move, because the hand follows the thing's final place. With a box it
        // ends up at y -135 inside and -85 outside.
        hand.moveTo(obj.x, obj.y - look.handAbove);
        hand.toFront();
        centreOnChildren();
    }

    void show() {
        // The container comes first. The thing has an alpha of its own, still 0, and appears only
        // when the container is there.
        libAnimation::show(*this, {.name = topAlpha, .onComplete = [this] { libAnimation::show(obj); }});
    }

    Ms play() {
        hand.alpha = 1;
        gfunc::songEff(hand, 30);
        libAnimation::effect(obj);
        after(sound.duration(), [this] { libAnimation::hide(*this); });
        return say();
    }

    Ms getTime() const { return sound.duration() + 500ms; }

private:
    Image& obj;
    Image& hand;
};

class InsideOutside final : public MiniGame {
public:
    InsideOutside(const Setup& setup, Container container) : MiniGame(setup) {
        // Looked up once for both examples. A second call could pick a different fruit for the
        // other basket.
        const Look look = lookOf(container, random);
        addExample(look, Where::inside, {380, 310});
        addExample(look, Where::outside, {640, look.outsideY});
    }

private:
    void addExample(const Look& look, Where where, Point at) {
        auto& example = gObj.add<Example>(global, look, where);
        example.place({.x = at.x, .y = at.y, .scale = 0.8});
        arr.push_back(&example);
        onFirstTap(example, [this, &example] {
            const Ms spoken = example.play();
            // Must match the number of examples that the constructor adds.
            if (++count == 2) solve(spoken + 600ms);
        });
    }

    void showEff() override {
        for (Example* example : arr) example->show();
        startPlayAfter(500ms, [this] { handOver(arr, selectOnce(FocusView::zoom2), 200ms); });
    }

    Ms hideEff() override { return liftItemsAway(); }

    Ms autoPlay() override {
        return leaveAfter(playInTurn(untapped(arr), &Example::play, &Example::getTime));
    }

    std::vector<Example*> arr;
};

}  // namespace

Design insideOutside(Container container) {
    return design<InsideOutside>(container);
}

}  // namespace mirrowen
