/*
 * Lets three pots, each of a different tint, travel to a shared board, speak and spill their
 * paint. PaintPots owns the board and its blot, and hands that blot to each Pot, which recolours
 * it and grows a blot of its own on the same spot. The movement is a chain of callbacks: play()
 * brings the pot over, pour() speaks and tips it, and then it floats off. Taps and autoPlay share
 * this chain.
 */
#include "script/games/hear/PaintPots.h"

#include "script/games/Item.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

class Pot final : public Item {
public:
    // The pot's own blot copies the board blot's position, so that blot must be in place before a
    // Pot is built. Pictures take their column directly and the Pot itself isn't moved, which lets
    // play() aim at the blot's coordinates.
    Pot(Platform& platform, Global& global, const ColorRow& row, double column, Image& boardBlot)
        : Item(platform, global, Kind::color, row.name),
          boardBlot(boardBlot),
          bong(addImage("image/vat/bongthung.png", {.x = column + 3, .y = 340 + 22})),
          son(addImage("image/vat/son1.png", {.x = boardBlot.x, .y = boardBlot.y, .alpha = 0})),
          pot(addImage("image/vat/thung" + name + ".png", {.x = column, .y = 340})) {
        son.setFillColor(row.color);
    }

    void show() {
        libAnimation::show(pot, {.name = topAlpha});
        libAnimation::show(bong);
    }

    void hide() {
        libAnimation::hide(pot, {.name = topAlpha});
        libAnimation::hide(bong);
    }

    /// Travels to the board and pours there, over what has been poured before.
    void play() {
        // Raises the whole item, its blot included, so that this paint covers that of pots poured
        // earlier.
        toFront();
        pot.touch = nullptr;
        libAnimation::hide(bong);
        pot.animate({.x = son.x + 60, .y = son.y - 40, .time = 600ms, .onComplete = [this] { pour(); }});
    }

    // Speech starts only after the 600 ms journey. With a word of 800 ms it lasts from 600 to 1400
    // ms, and the next pot sets off at 1800 ms.
    Ms getTime() const { return sound.duration() + 1000ms; }
    Node& target() override { return pot; }

private:
    void pour() {
        say();
        boardBlot.setFillColor(son.fillColor());
        libAnimation::show(son, {.name = fromSmall, .time = 500ms});
        const auto floatAway = [this] { libAnimation::hide(pot, {.name = topAlpha, .time = 500ms}); };
        pot.animate({.rotation = -50, .time = 300ms, .onComplete = floatAway});
    }

    Image& boardBlot;
    Image& bong;  // the shadow
    Image& son;   // the blot of this pot's paint
    Image& pot;
};

class PaintPots final : public MiniGame {
public:
    explicit PaintPots(const Setup& setup)
        : MiniGame(setup),
          bang(gObj.addImage("image/vat/bang2.png")),
          son(gObj.addImage("image/vat/son.png", {.alpha = 0})),
          son1(gObj.addImage("image/vat/son1.png", {.alpha = 0})) {
        title.toFront();
        bang.moveTo(465, bang.height() / 2 - 35);
        for (Image* blot : {&son, &son1}) blot->moveTo(bang.x, bang.y + 40);

        double column = 200;
        // The step is added before use, so the pots stand at x 350, 500 and 650.
        for (const ColorRow& row : random.sample(Global::tints(), 3)) {
            auto& pot = gObj.add<Pot>(global, row, column += 150, son);
            arrobj.push_back(&pot);
            onFirstTap(pot.target(), [this, &pot] {
                pot.play();
                // The 1200 ms cover the 600 ms journey before the word and leave another 600 ms
                // after it.
                if (++count == 3) solve(pot.sound.duration() + 1200ms);
            });
        }
    }

private:
    void showEff() override {
        const auto showBlots = [this] {
            for (Image* blot : {&son, &son1}) libAnimation::show(*blot, {.name = fromSmall});
        };
        libAnimation::show(bang, {.name = topAlpha, .onComplete = showBlots});
        for (Pot* pot : arrobj) pot->show();
        startPlayAfter(500ms, [this] { handOver(targetsOf(arrobj), selectOnce(FocusView::zoom2), 200ms); });
    }

    Ms hideEff() override {
        // Tapped pots float away by themselves at the end of pour(), so only the others are sent
        // off here.
        for (Pot* pot : untapped(arrobj)) pot->hide();
        return 300ms;
    }

    Ms autoPlay() override { return leaveAfter(playInTurn(untapped(arrobj), &Pot::play, &Pot::getTime)); }

    Image& bang;  // the board
    Image& son;   // its blot of paint, which takes each pot's colour
    Image& son1;  // the blot's middle, which stays white
    std::vector<Pot*> arrobj;
};

}  // namespace

Design paintPots() {
    return design<PaintPots>();
}

}  // namespace mirrowen
