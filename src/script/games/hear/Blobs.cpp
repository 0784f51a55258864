/*
 * Coloured blobs burst into a splash and name their colour, in two games built on one base. The
 * base creates the blobs invisible, keeps them in `arr` and reveals them once the board is there.
 * The first game has four blobs of different colours and is solved by the fourth burst. The
 * endless one swaps each burst blob for a fresh one in the same place and is ended by a timer
 * instead of a count.
 */
#include "script/games/hear/Blobs.h"

#include <algorithm>

#include "platform/display/Sprite.h"
#include "script/games/CloudBoard.h"
#include "script/games/Item.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

struct BlobScales {
    double blob;
    double splash;
};

class Blob final : public Item {
public:
    Blob(Platform& platform, Global& global, const ColorRow& row, const BlobScales& scales)
        : Item(platform, global, Kind::color, row.name),
          obj(add<Sprite>(Sheet{"image/vat/" + name + ".png", {116, 115}},
                          std::vector{wobble(platform.random)})),
          eff(addImage("image/vat/bet" + std::to_string(platform.random.between(1, 2)) + ".png",
                       {.scale = scales.splash, .alpha = 0})) {
        obj.setScale(scales.blob);
        obj.play();
        eff.setFillColor(row.color);
        centreOnChildren();
    }

    /// Bursts (no) into a splash, over its neighbours.
    Ms no() {
        toFront();
        // The blob vanishes at once under its growing splash. The splash starts to fade after 600
        // ms and is gone after 1200 ms, whatever the length of the sound.
        obj.alpha = 0;
        libAnimation::show(eff, {.name = fromSmall});
        after(600ms, [this] { eff.animate({.alpha = 0, .time = 600ms}); });
        return say();
    }

    Ms getTime() const { return sound.duration(); }

private:
    /// Each at a pace of its own, so that the blobs wobble out of step.
    static Sequence wobble(Random& random) {
        // A draw of 3, for example, gives a cycle of 1030 ms. The resting frame 1 comes between
        // the two others.
        return {.name = "active1", .frames = {1, 3, 1, 2}, .time = 1000ms + 10ms * random.between(1, 5)};
    }

    Sprite& obj;  // the blob
    Image& eff;   // its splash
};

/// What the two games share. Their blobs stay hidden until the board has arrived.
class BlobBoard : public MiniGame {
protected:
    using MiniGame::MiniGame;

    Blob& addBlob(const ColorRow& row, const BlobScales& scales, Point at) {
        auto& blob = gObj.add<Blob>(global, row, scales);
        // Invisible from the start, so a new blob must be passed to an animation that shows it:
        // showBlobs() for the first set, respawn() for later ones.
        blob.place({.x = at.x, .y = at.y, .alpha = 0});
        return blob;
    }

    void showBlobs() const {
        for (Blob* blob : arr) libAnimation::show(*blob, {.name = fromSmall});
    }

    Ms hideEff() override { return liftItemsAway(); }

    std::vector<Blob*> arr;
};

class Blobs final : public BlobBoard {
public:
    explicit Blobs(const Setup& setup) : BlobBoard(setup) {
        // A local copy that shrinks with each take, so no two of the four blobs share a colour.
        std::vector<ColorRow> colors = Global::tints();
        for (const Point at : {Point{370, 170}, {570, 170}, {370, 300}, {570, 300}}) {
            Blob& blob = addBlob(random.take(colors), {.blob = 1, .splash = 0.6}, at);
            arr.push_back(&blob);
            onFirstTap(blob, [this, &blob] {
                const Ms spoken = blob.no();
                if (++count == 4) solve(spoken + 500ms);
            });
        }
    }

private:
    void showEff() override {
        board.show([this] { showBlobs(); });
        startPlayAfter(500ms, [this] { handOver(arr, selectOnce(FocusView::lineChoice), 500ms); });
    }

    Ms autoPlay() override {
        const auto splash = [](Blob& blob) {
            // Once it has burst in its turn, a late tap must not burst it again.
            blob.touch = nullptr;
            blob.no();
        };
        const auto timeOf = [](const Blob& blob) { return blob.getTime() + 300ms; };
        return leaveAfter(playInTurn(untapped(arr), splash, timeOf));
    }

    // Built before the constructor's body runs, so it is added ahead of the blobs and lies beneath
    // them.
    CloudBoard board{gObj, "image/vat/bang5.png"};
};

class EndlessBlobs final : public BlobBoard {
public:
    explicit EndlessBlobs(const Setup& setup) : BlobBoard(setup) {
        for (const double y : {130, 240}) {
            for (const double x : {350, 500, 650}) arr.push_back(&spawn({x, y}));
        }
    }

private:
    Blob& spawn(Point at) {
        Blob& blob = addBlob(random.pick(color), {.blob = 0.7, .splash = 0.4}, at);
        // The handler works once per blob. The replacement gets its own through spawn(), which
        // keeps the cycle going.
        onFirstTap(blob, [this, &blob] { after(blob.no(), [this, &blob] { respawn(blob); }); });
        return blob;
    }

    void respawn(Blob& old) {
        Blob& fresh = spawn(old.position());
        // The new pointer takes the old one's slot before the old blob is removed, so `arr` keeps
        // its order and holds no pointer to a removed blob.
        std::ranges::replace(arr, &old, &fresh);
        libAnimation::show(fresh, {.name = fromSmall});
        old.remove();
    }

    void showEff() override {
        libAnimation::show(bang, {.name = topAlpha, .onComplete = [this] { showBlobs(); }});
        startPlayAfter(500ms, [this] {
            // Not `handOver`'s own delay: a blob may be replaced meanwhile.
            after(200ms, [this] { handOver(arr, selectOnce(FocusView::lineChoice)); });
            after(10s, [this] {
                // Locked first, so that no further blob can be tapped during the last 500 ms.
                lockInput();
                solve(500ms);
            });
        });
    }

    // Colours are picked from this without being used up, so they can repeat. It has to be a
    // member with an initialiser, because the constructor's body already spawns blobs.
    const std::vector<ColorRow> color = Global::tints();
    Image& bang = gObj.addImage("image/vat/bang6.png", {.x = 490, .y = 220});  // the board
};

}  // namespace

Design blobs() {
    return design<Blobs>();
}

Design endlessBlobs() {
    return design<EndlessBlobs>();
}

}  // namespace mirrowen
