/*
 * Builds two mini-games in which the child taps the letters of a word, in whatever order. Spelling
 * makes the picture and the row, counts the taps, and calls `finishAfter` once the last letter has
 * been tapped. CloudSpelling shows the picture from the start and lights the letters where they
 * stand. BoardSpelling keeps it hidden, drops each letter as it is named, and lets the picture
 * grow in at the end. Auto play names the untapped letters and then goes through the same
 * `finishAfter`.
 */
#include "script/games/match/Spelling.h"

#include "script/games/CloudBoard.h"
#include "script/games/Easel.h"
#include "script/games/match/MatchGame.h"

namespace mirrowen {
namespace {

class Letter final : public Piece {
public:
    Letter(Platform& platform, Global& global, const std::string& name, const std::string& frame)
        : Piece(platform, global, Kind::letter, name) {
        addImage(frame, {.scale = 0.6});
        // `obj` is the letter without its frame, so only the letter is tinted and pulses.
        obj = &addImage("image/alphabet/small/" + name + ".png");
        obj->setFillColor({1, 0.5, 0.5, 0.5});
    }

    /// Lights up and says the letter.
    Ms spell() {
        obj->setFillColor({});
        return announce();
    }

    // The time returned leaves out the fall, which starts when the name ends and lasts 200 ms. The
    // 300 ms that callers add covers it.
    Ms spellAndDrop() {
        after(sound.duration(), [this] { animateBy({.y = 60, .time = 200ms}); });
        return spell();
    }
};

class Spelling : public MatchGame {
public:
    using MatchGame::MatchGame;

protected:
    /// Says the whole word after `delay`, and leaves.
    virtual Ms finishAfter(Ms delay) = 0;

    /// Adds the picture and the row of letters, each of which answers a tap with `play`.
    void addWord(const std::string& word, const Placement& picture, const std::string& frame,
                 Ms (Letter::*play)()) {
        voc = &addPiece(gObj, global, Kind::word, word, picturePath(Kind::word, word), picture);
        voc->answerTouches();
        glet = &gObj.addGroup();
        for (const char letter : word) {
            auto& tile = glet->add<Letter>(global, std::string(1, letter), frame);
            arrlet.push_back(&tile);
            // The letter is in the list already, so the first stands at one step, not at 0: with a
            // width of 100 they stand at 101, 202 and 303. `centreOnChildren` evens this out
            // below.
            tile.x = static_cast<double>(arrlet.size()) * (tile.width() + 1);
            onFirstTap(tile, [this, &tile, play] {
                const Ms spoken = (tile.*play)();
                // A letter that occurs twice in the word has two tiles, and each counts.
                if (++count == std::ssize(arrlet) && markSolved()) finishAfter(spoken + 300ms);
            });
        }
        glet->centreOnChildren();
    }

    Piece* voc = nullptr;   // the word's picture
    Group* glet = nullptr;  // the row of letters
    std::vector<Letter*> arrlet;
};

class CloudSpelling final : public Spelling {
public:
    explicit CloudSpelling(const Setup& setup) : Spelling(setup) {
        addWord(global.play1_7.drawOne(), {.x = 470, .y = 175, .alpha = 0}, "image/vat/khung1.png",
                &Letter::spell);
        // The row's lower edge ends up 40 above the board's. With the board at y = 200 and 300
        // high, and a row 80 high, this gives 200 + 150 - 40 - 40 = 270. It needs the finished
        // row, so `addWord` comes first.
        glet->moveTo(470, board.bang.y + board.bang.height() / 2 - 40 - glet->height() / 2);
        for (Letter* tile : arrlet) tile->alpha = 0;
    }

private:
    Ms finishAfter(Ms delay) override {
        after(delay, [this] {
            voc->announce();
            libAnimation::effect(*glet);
        });
        return leaveAfter(delay + voc->sound.duration() + 300ms);
    }

    void showEff() override {
        board.show([this] {
            libAnimation::show(*voc);
            const auto lower = [](Letter& tile) { libAnimation::show(tile, {.name = topAlpha}); };
            const auto timeOf = [](const Letter&) { return 200ms; };
            playInTurn(arrlet, lower, timeOf, 10ms);
        });
        startPlayAfter(1300ms, [this] { handOver(arrlet, selectOnce(FocusView::zoom2)); });
    }

    Ms hideEff() override { return liftItemsAway(); }

    Ms autoPlay() override { return finishAfter(nameInTurn(untapped(arrlet), &Letter::spell)); }

    // Built before the constructor's body runs, so the board joins `gObj` ahead of the word and
    // its letters.
    CloudBoard board{gObj, "image/vat/bang1.png"};
};

class BoardSpelling final : public Spelling {
public:
    explicit BoardSpelling(const Setup& setup) : Spelling(setup) {
        board.bang1.setFillColor(Color::grey(0.5, 0.5));
        const std::string frame = "image/vat/khung" + std::to_string(random.between(6, 7)) + ".png";
        addWord(global.play2_14.drawOne(), {.x = 490, .y = 145, .scale = 0.8, .alpha = 0}, frame,
                &Letter::spellAndDrop);
        glet->place({.x = 490, .y = 200, .alpha = 0});
    }

private:
    // The word is said only when the picture has grown, and leaving is timed from there. The
    // returned time is reckoned separately and does not set when the scene leaves.
    Ms finishAfter(Ms delay) override {
        const auto sayWord = [this] {
            for (Letter* tile : arrlet) libAnimation::effect(*tile);
            leaveAfter(voc->announce() + 200ms);
        };
        after(delay, [this, sayWord] { voc->growIn(sayWord); });
        return delay + voc->sound.duration() + 500ms;
    }

    void showEff() override {
        board.show([this] { libAnimation::show(*glet, {.name = fromSmall}); });
        startPlayAfter(500ms, [this] { handOver(arrlet, selectOnce(FocusView::zoom2), 200ms); });
    }

    Ms autoPlay() override {
        return finishAfter(nameInTurn(untapped(arrlet), &Letter::spellAndDrop, 600ms) + 300ms);
    }

    Easel board{gObj, {.x = 490, .y = 230}};
};

}  // namespace

Design cloudSpelling() {
    return design<CloudSpelling>();
}

Design boardSpelling() {
    return design<BoardSpelling>();
}

}  // namespace mirrowen
