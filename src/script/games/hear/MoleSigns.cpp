/*
 * Speaks the numbers on two signs, each of which disappears with its mole after its word.
 * MoleSigns draws the names, places the items and counts the taps, while MoleSign owns the
 * pictures and timing of one mole. A tap and autoPlay both go through MoleSign::play; the second
 * tap solves the game, whereas autoPlay leaves once the untapped signs have had their turn.
 */
#include "script/games/hear/MoleSigns.h"

#include "script/games/Item.h"
#include "script/games/Mole.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

class MoleSign final : public Item {
public:
    MoleSign(Platform& platform, Global& global, const std::string& name)
        : Item(platform, global, Kind::number, name),
          mole(add<Mole>(global)),
          bang(addImage("image/vat/bang_chuot.png", {.y = -90, .alpha = 0})),
          num(addPicture(*this, Kind::number, name, {.y = -105, .scale = 0.4, .alpha = 0})) {}

    void show() {
        libAnimation::show(bang, {.name = topAlpha});
        libAnimation::show(num, {.name = topAlpha});
        mole.show();
    }

    Ms play() {
        // autoPlay gets here without a tap, so the sign's touch is cleared here for both ways in.
        bang.touch = nullptr;
        libAnimation::effect(num);
        after(sound.duration(), [this] { hide(); });
        return say();
    }

    // The 600 ms beyond the word give hide() time to run before autoPlay turns to the next sign.
    Ms getTime() const { return sound.duration() + 600ms; }
    Node& target() override { return bang; }

private:
    void hide() {
        libAnimation::hide(bang, {.name = topAlpha});
        libAnimation::hide(num, {.name = topAlpha});
        mole.hide();
    }

    Mole& mole;
    Image& bang;  // the sign
    Node& num;
};

class MoleSigns final : public MiniGame {
public:
    explicit MoleSigns(const Setup& setup) : MiniGame(setup) {
        double column = 0;
        for (const std::string& name : global.play2_1.draw(2)) {
            auto& mole = gObj.add<MoleSign>(global, name);
            // The column is raised before it is used: with a width of 100, the moles stand at x
            // 270 and 430.
            mole.moveTo(110 + ++column * (mole.width() + 60), 330);
            arr.push_back(&mole);
            onFirstTap(mole.target(), [this, &mole] {
                const Ms spoken = mole.play();
                if (++count == 2) solve(spoken + 600ms);
            });
        }
    }

private:
    void showEff() override {
        for (MoleSign* mole : arr) libAnimation::show(*mole, {.onComplete = [mole] { mole->show(); }});
        startPlayAfter(500ms, [this] { handOver(targetsOf(arr), selectOnce(FocusView::fade), 200ms); });
    }

    Ms autoPlay() override {
        return leaveAfter(playInTurn(untapped(arr), &MoleSign::play, &MoleSign::getTime));
    }

    std::vector<MoleSign*> arr;
};

}  // namespace

Design moleSigns() {
    return design<MoleSigns>();
}

}  // namespace mirrowen
