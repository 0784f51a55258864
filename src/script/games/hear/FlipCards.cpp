/*
 * Three cards stand in clouds, and opening one names its item and then makes card and cloud float
 * off. The constructor chooses shapes or drawn numbers and sets the cards out in a row. Taps and
 * autoPlay() both open a card through mo(), and the third tap solves the game.
 */
#include "script/games/hear/FlipCards.h"

#include "script/games/FlipCard.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

/// A card that stands in a cloud, which takes taps too.
class CloudCard final : public FlipCard {
public:
    CloudCard(Platform& platform, Global& global, Kind kind, const std::string& name)
        : FlipCard(platform, global, kind, name, "image/vat/the11.png", kind == Kind::shape ? 0.6 : 0.5) {
        const Placement cloud{.y = 80, .scale = 0.7};
        // The back half goes behind the card and the front half is added over it, so the card
        // seems to stand in the cloud.
        addImage("image/vat/may1_1.png", cloud).toBack();
        addImage("image/vat/may1_2.png", cloud);
        centreOnChildren();
    }

    /// Opens, and floats off when it has been named.
    Ms mo() {
        // The callback waits for the length of the sound before hiding the card. mo() itself
        // returns at once with the time to allow for the whole sequence.
        FlipCard::mo(
            [this] { after(sound.duration(), [this] { libAnimation::hide(*this, {.name = topAlpha}); }); });
        return getTime();
    }

    Ms getTime() const { return sound.duration() + 1000ms; }
};

class FlipCards final : public MiniGame {
public:
    FlipCards(const Setup& setup, Kind kind) : MiniGame(setup) {
        // The third tap ends the game, so the list of shapes has to hold three names, just as the
        // draw does.
        const Names names = kind == Kind::shape ? random.shuffled(plainShapes) : global.play1_1.draw(3);
        double column = 0;
        for (const std::string& name : names) {
            auto& card = gObj.add<CloudCard>(global, kind, name);
            // Subtracting half the height puts the lower edges at 420, whatever the card's size.
            // The columns come to 280, 480 and 680.
            card.moveTo(++column * 200 + 80, 420 - card.height() / 2);
            arr.push_back(&card);
            onFirstTap(card, [this, &card] {
                const Ms time = card.mo();
                if (++count == 3) solve(time);
            });
        }
    }

private:
    void showEff() override {
        for (CloudCard* card : arr) libAnimation::show(*card, {.name = topAlpha});
        startPlayAfter(500ms, [this] { handOver(arr, selectOnce(FocusView::zoom2), 200ms); });
    }

    Ms hideEff() override { return liftItemsAway(); }

    Ms autoPlay() override {
        const Ms total = playInTurn(untapped(arr), &CloudCard::mo, &CloudCard::getTime);
        // The game starts to leave 200 ms before the returned time is up.
        leaveAfter(total - 200ms);
        return total;
    }

    std::vector<CloudCard*> arr;
};

}  // namespace

Design flipCards(Kind kind) {
    return design<FlipCards>(kind);
}

}  // namespace mirrowen
