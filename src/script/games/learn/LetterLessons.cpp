/*
 * Teaches a letter in two scenes that chain sounds and movements through times. Helpers such as
 * sayLetter and showWordAfter start or schedule a step and return when its speech ends, and the
 * caller adds a pause to place the next step. In both scenes the public constructor draws the
 * letter's name once and delegates to a private one, so that the pictures and sounds agree. Taps
 * and auto-play share the helpers but use different pauses.
 */
#include "script/games/learn/LetterLessons.h"

#include "script/games/Item.h"
#include "script/games/motions.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

class LetterWord final : public MiniGame {
public:
    explicit LetterWord(const Setup& setup) : LetterWord(setup, setup.game.global.play10.drawOne()) {}

private:
    LetterWord(const Setup& setup, const std::string& name)
        : MiniGame(setup),
          gbe(gObj.addGroup({.x = 500, .y = 240})),
          voc(addItem(Kind::word, random.pick(Global::vocabulary.at(name)), {.y = -20, .alpha = 0})),
          letter(addItem(Kind::letter, name, {.y = -40, .scale = 0.75})),
          forWord(global.loadSound("other/", "for")) {
        // The bubble is added after the two items, which the initialiser list has already made, so
        // without toBack it would cover them.
        gbe.addImage("image/vat/vatnuoc8.png").toBack();
        gbe.centreOnChildren();
        // Uses the first character alone and expects it to be a lower-case letter: for b, 'b' -
        // 'a' is 1, and 1 + 'A' gives B.
        extendTitle({static_cast<char>(name.front() - 'a' + 'A')}, letter.sound);
        onFirstTap(letter, [this] { teach(); });
    }

    Item& addItem(Kind kind, const std::string& name, const Placement& placement) {
        auto& item = gbe.add<Item>(global, kind, name);
        addPicture(item, kind, name);
        item.place(placement);
        return item;
    }

    void showEff() override {
        driftInAndBob(gbe);
        startPlayAfter(500ms,
                       [this] { handOver(std::vector{&letter}, selectOnce(FocusView::zoom2), 200ms); });
    }

    Ms hideEff() override {
        // The bobbing has to stop first, or it would work against the exit movement.
        gbe.stopAnimations();
        gbe.animate({.y = gbe.y - 70, .scale = 0.85, .time = 500ms});
        return 600ms;
    }

    Ms autoPlay() override {
        letter.touch = nullptr;
        return leaveAfter(showWordAfter(sayLetter() + 300ms) + 300ms);
    }

    void teach() {
        // If the letter lasts 600 ms, "for" 400 ms and the word 700 ms, "for" starts at 700 ms,
        // the word at 1100 ms and ends at 1800 ms. The scene is marked solved for 2000 ms and
        // leaves at 2300 ms. Auto-play skips "for" and would leave at 1900 ms.
        const Ms beforeFor = sayLetter() + 100ms;
        after(beforeFor, [this] { say(forWord); });
        const Ms taught = showWordAfter(beforeFor + forWord.duration()) + 200ms;
        if (markSolved(taught)) leaveAfter(taught + 300ms);
    }

    Ms sayLetter() {
        libAnimation::effect(letter);
        return letter.say();
    }

    /// Letter and picture part, to meet at the middle. Returns when the word has been said.
    Ms showWordAfter(Ms delay) {
        after(delay, [this] {
            // The two end up edge to edge at the letter's old centre. With the letter at 0 and 120
            // wide, and a word 200 wide, the letter moves to -60 and the word to 100, so both
            // touch at 0. The word's target is read before the letter sets off.
            voc.animate({.x = letter.x + voc.width() / 2, .alpha = 1, .time = 300ms, .onComplete = [this] {
                             libAnimation::effect(voc);
                         }});
            letter.animateBy({.x = -letter.contentWidth() / 2, .time = 300ms});
            voc.say();
        });
        return delay + voc.sound.duration();
    }

    Group& gbe;  // the bubble (be) and what is in it
    Item& voc;   // the word
    Item& letter;
    const Sound forWord;
};

/// One case of the letter. What it says is the name of that case.
class LetterForm final : public Item {
public:
    LetterForm(Platform& platform, Global& global, const std::string& name, const std::string& picture,
               double across, const Image& stump)
        : Item(platform, global, "other/", name), stump(stump) {
        addImage(picture);
        // Stands the form with its lower edge at 400, whatever the picture's height: 200 high
        // gives a standing height of 140 and y = 330. The picture must have been added by now,
        // since the height comes from it.
        place({.x = across, .y = 400 - standingHeight() / 2, .scale = standingScale});
    }

    Ms sayCase() {
        libAnimation::effect(*this);
        return say();
    }

    void climbAfter(Ms delay) {
        after(delay, [this] {
            const double top = stump.y - stump.contentHeight() / 2;
            // 0.3 of the standing height is about half the form's height at scale 0.4, and the 20
            // sets it slightly into the stump. For a picture 200 high and a stump top at 170, y is
            // 170 - 42 + 20 = 148, and the lower edge comes to 188.
            animate({.x = stump.x, .y = top - 0.3 * standingHeight() + 20, .scale = 0.4, .time = 500ms});
        });
    }

private:
    static constexpr double standingScale = 0.7;
    double standingHeight() const { return height() * standingScale; }

    const Image& stump;
};

class TwoCases final : public MiniGame {
public:
    explicit TwoCases(const Setup& setup) : TwoCases(setup, setup.game.global.play2_11.drawOne()) {}

private:
    TwoCases(const Setup& setup, const std::string& name)
        : MiniGame(setup),
          letter(global.loadSound(soundFolder(Kind::letter), name)),
          goc{&addStump(360), &addStump(640)},
          upLet(gObj.add<LetterForm>(global, "uppercase", picturePath(Kind::letter, name), 400, *goc[0])),
          loLet(gObj.add<LetterForm>(global, "lowercase", "image/alphabet/thuong/" + name + ".png", 650,
                                     *goc[1])),
          arrlet{&upLet, &loLet} {
        for (LetterForm* form : arrlet) onFirstTap(*form, [this, form] { teach(*form); });
    }

    Image& addStump(double x) {
        return gObj.addImage("image/vat/goccay1.png", {.x = x, .y = 220, .scale = 0.8});
    }

    void showEff() override {
        libAnimation::show(upLet, {.name = rightAlpha, .time = 500ms, .len = 80});
        libAnimation::show(loLet, {.name = leftAlpha, .time = 500ms, .len = 80});
        for (Image* stump : goc) libAnimation::show(*stump, {.name = topAlpha, .time = 500ms});
        startPlayAfter(500ms, [this] { handOver(arrlet, selectOnce(FocusView::zoom2), 200ms); });
    }

    Ms hideEff() override {
        for (LetterForm* form : untapped(arrlet)) libAnimation::hide(*form, {.name = topAlpha});
        return 300ms;
    }

    Ms autoPlay() override {
        const auto play = [this](LetterForm& form) {
            form.touch = nullptr;
            present(form, 200ms);
        };
        // The 800 ms cover the 200 ms pause and the climb. With a case of 700 ms and a letter of
        // 500 ms, the letter is said from 900 to 1400 ms, the climb runs from 1200 to 1700 ms, and
        // the next form starts at 2000 ms.
        const auto timeOf = [this](const LetterForm& form) {
            return form.sound.duration() + letter.duration() + 800ms;
        };
        return leaveAfter(playInTurn(untapped(arrlet), play, timeOf));
    }

    void teach(LetterForm& form) {
        present(form, 0ms);
        // The second form ends the scene. After its case is said, 1400 ms hold the letter's sound
        // and the 500 ms climb, provided that the sound lasts no more than 900 ms.
        if (++count == 2) solve(form.sound.duration() + 1400ms);
    }

    /// Says the case and, after `pause`, the letter. The climb does not wait for the pause.
    void present(LetterForm& form, Ms pause) {
        const Ms spoken = form.sayCase();
        after(spoken + pause, [this] { say(letter); });
        form.climbAfter(spoken + letter.duration());
    }

    const Sound letter;
    // Declared before the two forms, because each of them is handed a reference to its stump when
    // it is built.
    const std::array<Image*, 2> goc;  // the stumps
    LetterForm& upLet;
    LetterForm& loLet;
    const std::vector<LetterForm*> arrlet;
};

}  // namespace

Design letterWord() {
    return design<LetterWord>();
}

Design twoCases() {
    return design<TwoCases>();
}

}  // namespace mirrowen
