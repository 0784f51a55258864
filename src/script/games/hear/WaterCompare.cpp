/*
 * Speaks how two things in the water compare, and lifts each out after its word. The Look
 * constants describe the four possible things, WaterCompare picks two of them by measure, and
 * Wader builds the picture and does the moving. Taps and autoPlay start the sounds directly and
 * store the playbacks and tweens in words and rises, so that willHide() can stop whatever is still
 * running.
 */
#include "script/games/hear/WaterCompare.h"

#include "script/class/gfunc.h"
#include "script/games/Item.h"
#include "script/games/motions.h"
#include "script/journey/MiniGame.h"
#include "script/journey/playManager.h"

namespace mirrowen {
namespace {

// A word and picture with their layout: `scale` applies to the picture alone, while `waterScale`
// stretches the water in each direction.
struct Look {
    const char* word;
    const char* picture;
    Point at;
    double scale = 1;
    Point waterScale{0.7, 0.9};
};

constexpr Look taller{"taller", "image/vat/vatnuoc5.png", {620, 230}};
constexpr Look shorter{"shorter", "image/vat/vatnuoc4.png", {380, 230}};
constexpr Look bigger{"bigger", "image/vat/vatnuoc7.png", {630, 270}};
constexpr Look smaller{"smaller", "image/vat/vatnuoc7.png", {400, 270}, 0.7, {0.5, 0.8}};

/// A thing with water (nuoc) round its foot. Its name is how it compares with the other.
class Wader final : public Item {
public:
    Wader(Platform& platform, Global& global, const Look& look)
        : Item(platform, global, "compare/", look.word) {
        const Image& bg = addImage(look.picture, {.scale = look.scale});
        // The height is multiplied by the scale to find the drawn foot: a picture 200 high at
        // scale 0.7 puts the water at y 70 - 12 = 58.
        Image& nuoc = addImage("image/vat/nuoc2.png", {.x = -7, .y = bg.height() * look.scale / 2 - 12});
        nuoc.setScale(look.waterScale.x, look.waterScale.y);
        centreOnChildren();
        moveTo(look.at.x, look.at.y);
    }

    void bob() { gfunc::songEff(*this, 20); }

    TweenHandle rise() {
        // The bobbing must end first, or it would compete with the rise.
        stopAnimations();
        return animate({.y = y - 60, .scale = 0.9, .time = 500ms});
    }

    Ms getTime() const { return sound.duration() + 800ms; }
};

class WaterCompare final : public MiniGame {
public:
    // For sizes, the smaller thing is lowered by half the difference in height, which levels the
    // feet: heights of 200 and 140 move it down by 30.
    WaterCompare(const Setup& setup, WaterMeasure measure)
        : MiniGame(setup),
          cao(addWader(measure == WaterMeasure::height ? taller : bigger)),
          thap(addWader(measure == WaterMeasure::height ? shorter : smaller)),
          focusView(measure == WaterMeasure::height ? FocusView::fade : FocusView::cursor) {
        // Sizes are easiest to compare on one line.
        if (measure == WaterMeasure::size) thap.y = cao.y + (cao.height() - thap.height()) / 2;
    }

private:
    Wader& addWader(const Look& look) {
        auto& wader = gObj.add<Wader>(global, look);
        // The constructor calls this before words and rises exist. That works because only the tap
        // handler uses them, and it runs later.
        onFirstTap(wader, [this, &wader] {
            const Ms spoken = wader.sound.duration();
            words.push_back(platform.audio.play(wader.sound));
            wader.bob();
            after(spoken, [this, &wader] { rises.push_back(wader.rise()); });
            if (++count == 2) solve(spoken + 100ms);
        });
        return wader;
    }

    void showEff() override {
        for (Wader* wader : vat) driftIn(*wader);
        // Play goes from left to right, so the smaller or shorter thing comes first; vat, which
        // autoPlay follows, has the opposite order.
        startPlayAfter(500ms, [this] { handOver(std::vector{&thap, &cao}, selectOnce(focusView), 200ms); });
    }

    Ms hideEff() override {
        // Tapped things rise after their word, so only the others are lifted here. The rise takes
        // 500 of the 600 ms.
        for (Wader* wader : untapped(vat)) wader->rise();
        return 600ms;
    }

    Ms autoPlay() override {
        const auto read = [this](Wader& wader) {
            wader.touch = nullptr;
            wader.bob();
            // Here the rise hangs on the end of the sound, while a tap times it by the sound's
            // length.
            words.push_back(
                platform.audio.play(wader.sound, visit, [this, &wader] { rises.push_back(wader.rise()); }));
        };
        return leaveAfter(playInTurn(untapped(vat), read, &Wader::getTime));
    }

    void willHide() override {
        MiniGame::willHide();
        // Entries are not removed when they finish, so both lists may hold old ones beside those
        // still running.
        game.playManager->clearAudio(words);
        PlayManager::cancelAllTransitions(rises);
    }

    Wader& cao;   // tall, or big
    Wader& thap;  // short, or small
    const std::vector<Wader*> vat{&cao, &thap};
    const FocusView focusView;
    std::vector<Playback> words;
    std::vector<TweenHandle> rises;
};

}  // namespace

Design waterCompare(WaterMeasure measure) {
    return design<WaterCompare>(measure);
}

}  // namespace mirrowen
