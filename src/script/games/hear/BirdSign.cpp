/*
 * Three different digits wait inside clouds, and each can be sent once to the sign below a bird
 * while its name is spoken. The constructor lays out the scene and hangs a tap handler on each
 * digit, then showEff() brings it in and starts play. Taps and autoPlay() both go through play(),
 * which keeps in `old` the digit that the next one drives off the sign. The third tap solves the
 * game.
 */
#include "script/games/hear/BirdSign.h"

#include "script/games/Bird.h"
#include "script/games/Item.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

/// A number between the back and the front of its cloud (may).
class CloudNumber final : public Item {
public:
    CloudNumber(Platform& platform, Global& global, const std::string& name, double column)
        : Item(platform, global, Kind::number, name),
          may1(addImage("image/vat/may2_1.png", {.x = column, .y = 390, .scale = 0.4})),
          num(addPicture(*this, Kind::number, name, {.x = column, .y = 340, .scale = 0.4, .alpha = 0})),
          may2(addImage("image/vat/may2_2.png", {.x = column, .y = 390, .scale = 0.4})) {}

    void show() {
        const auto showNumber = [this] { libAnimation::show(num, {.name = topAlpha}); };
        libAnimation::show(may1, {.name = bottomAlpha, .len = 70});
        libAnimation::show(may2, {.name = bottomAlpha, .len = 70, .onComplete = showNumber});
    }

    void hide() {
        for (Node* part : {&may1, &num, &may2}) libAnimation::hide(*part, {.name = topAlpha});
    }

    void flyTo(Point place) {
        // The target is in the coordinates of gObj's children, but the digit moves inside this
        // item. The two agree only while the item itself stays unplaced and unscaled, which is why
        // the column goes into the parts.
        num.animate({.x = place.x, .y = place.y, .scale = 0.25, .time = 500ms});
        libAnimation::hide(may1);
        libAnimation::hide(may2);
    }

    // The flight starts when the sound ends and takes 500 ms, so 500 ms remain before the next
    // digit's turn.
    Ms getTime() const { return sound.duration() + 1000ms; }
    Node& target() override { return num; }

private:
    // Members are initialised in this order, which adds the digit after the back of the cloud and
    // before its front.
    Node& may1;
    Node& num;
    Node& may2;
};

class BirdSign final : public MiniGame {
public:
    explicit BirdSign(const Setup& setup)
        : MiniGame(setup),
          chim(gObj.add<Bird>()),
          bang(gObj.addImage("image/vat/bang4.png", {.scale = 0.45})) {
        chim.place({.x = 430, .y = 80, .scale = 0.6});
        // Needs the bird's scale to be set already. Half of each height makes the edges meet, and
        // the 10 lets the sign overlap the bird a little.
        bang.moveTo(chim.x, chim.y + chim.contentHeight() / 2 + bang.contentHeight() / 2 - 10);

        double column = 80;
        for (const int value : random.sample<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}, 3)) {
            // The column grows before it is used, so the digits stand at 280, 480 and 680.
            auto& number = gObj.add<CloudNumber>(global, std::to_string(value), column += 200);
            arrnum.push_back(&number);
            onFirstTap(number.target(), [this, &number] {
                const Ms spoken = play(number);
                if (++count == 3) solve(spoken + 1500ms);
            });
        }
    }

private:
    void showEff() override {
        libAnimation::show(bang, {.name = bottomAlpha, .len = 100});
        libAnimation::show(chim, {.name = bottomAlpha, .len = 100, .onComplete = [this] { chim.play(); }});
        for (CloudNumber* number : arrnum) number->show();
        startPlayAfter(500ms, [this] { handOver(targetsOf(arrnum), selectOnce(FocusView::zoom2)); });
    }

    Ms hideEff() override {
        for (CloudNumber* number : untapped(arrnum)) number->hide();
        return 400ms;
    }

    Ms autoPlay() override {
        const std::vector<CloudNumber*> left = untapped(arrnum);
        // Stops a tap from playing a digit that is already queued.
        for (CloudNumber* number : left) number->target().touch = nullptr;
        const auto playNumber = [this](CloudNumber& number) { play(number); };
        return leaveAfter(playInTurn(left, playNumber, &CloudNumber::getTime));
    }

    Ms play(CloudNumber& number) {
        libAnimation::effect(number.target());
        after(number.sound.duration(), [this, &number] {
            // Runs when the sound has ended. There is nothing to hide for the first digit, as
            // `old` is still null.
            if (old) libAnimation::hide(*old);
            old = &number.target();
            number.flyTo(bang.position());
        });
        return number.say();
    }

    Bird& chim;
    Image& bang;  // the sign
    std::vector<CloudNumber*> arrnum;
    Node* old = nullptr;  // the number on the sign, or on its way there
};

}  // namespace

Design birdSign() {
    return design<BirdSign>();
}

}  // namespace mirrowen
