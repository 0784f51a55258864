/*
 * Builds two mini-games in which a thought bubble shows one wanted item at a time, and the child
 * must tap that item. Each call of `wishFor` adds an item and its bubble picture at the same index
 * of two lists, so the order of the calls is the order of asking. A wrong tap only names the item.
 * A right one goes through `grant`, which names it, hides it and moves the bubble on. Auto play
 * uses `grant` too, but leaves the count alone.
 */
#include "script/games/match/Wishes.h"

#include <algorithm>

#include "script/games/match/MatchGame.h"

namespace mirrowen {
namespace {

/// The mascot thinks of three items in turn. A look adds each of them with `wishFor`.
class Wishes : public MatchGame {
protected:
    Wishes(const Setup& setup, double bubbleY, Ms entrance)
        : MatchGame(setup),
          thoai(gObj.addImage("image/zubi/thoai1.png", {.x = 100, .y = bubbleY, .rotation = 20, .alpha = 0})),
          entrance(entrance) {}

    /// Returns the item's picture in the bubble.
    Piece& wishFor(Piece& item, Kind kind, double scale) {
        auto& wish = gObj.add<Piece>(global, kind, item.name);
        addPicture(wish, kind, item.name);
        wish.place({.x = thoai.x - 5, .y = thoai.y - 10, .scale = scale, .alpha = 0});
        wish.answerTouches();
        mau.push_back(&wish);
        arrObj.push_back(&item);
        onTap(item, [this, &item] { tapped(item); });
        return wish;
    }

    bool locksAtFind = false;  ///< until the name has been said

private:
    void tapped(Piece& item) {
        // `count` is both the number found and the index of the item wanted now. A wrong item
        // keeps its handler and can be tapped again later.
        if (&item != arrObj.at(count)) {
            item.announce();
            zubi.think();
            return;
        }
        if (locksAtFind) lockInput();
        const Ms spoken = grant(item);
        if (++count < 3 || !markSolved()) return;
        // The bubble stays for twice the length of the name: a name of 700 ms hides it at 1400 ms,
        // and the scene leaves at 1700 ms.
        after(2 * spoken, [this] { libAnimation::hide(thoai, {.name = topAlpha}); });
        leaveAfter(2 * spoken + 300ms);
    }

    Ms grant(Piece& item) {
        item.touch = nullptr;
        after(item.sound.duration(), [this, &item] {
            libAnimation::hide(item, {.name = topAlpha});
            showWish(std::ranges::find(arrObj, &item) - arrObj.begin() + 1);
            // This has no effect on the lock during auto play, because `unlockInput` acts only
            // while the visit is open or was ended by solving.
            unlockInput();
        });
        return item.announce();
    }

    void showWish(std::size_t next) {
        // Without `locksAtFind`, a second find can come while the first is still being named. If
        // its name ends first, this runs with 2 and puts picture 2 in the bubble, and the late
        // call with 1 changes nothing. With 3, the last picture goes and none follows.
        if (next <= shown) return;  // the short name of a later find has ended first
        libAnimation::hide(*mau[shown], {.name = topAlpha});
        shown = next;
        if (shown < mau.size()) libAnimation::show(*mau[shown], {.name = topAlpha});
    }

    void showItems() {
        mau.front()->growIn();
        Ms time = 100ms;
        // The items start together but take 200, 300 and 400 ms, in the order of asking.
        for (Piece* item : arrObj) libAnimation::show(*item, {.name = topAlpha, .time = time += 100ms});
    }

    void showEff() override {
        libAnimation::show(thoai, {.name = topAlpha, .onComplete = [this] { showItems(); }});
        // Focus moves by place on the screen, which need not be the order of asking.
        startPlayAfter(entrance,
                       [this] { handOver(leftToRight(arrObj), {.typeView = FocusView::zoom2}, 200ms); });
    }

    Ms hideEff() override { return liftItemsAway(); }

    Ms autoPlay() override {
        const auto play = [this](Piece& item) { grant(item); };
        return leaveAfter(nameInTurn(untapped(arrObj), play, 500ms) + 100ms);
    }

    Image& thoai;  // the bubble
    const Ms entrance;
    std::vector<Piece*> arrObj;  // in the order of asking
    std::vector<Piece*> mau;     // their pictures in the bubble
    std::size_t shown = 0;       // which of those is in it now
};

class CloudWishes final : public Wishes {
public:
    CloudWishes(const Setup& setup, Kind kind, PoolName pool, PoolName sisterPool)
        : Wishes(setup, 190, 800ms) {
        for (const PoolName each : {pool, sisterPool}) (global.*each).refillBelow(3);
        std::vector<double> places{290, 490, 690};
        for (const std::string& name : draw(kind, global.*pool)) {
            auto& item = gObj.add<Piece>(global, kind, name);
            // The picture goes between the two cloud layers, so the order of these additions
            // matters. `obj` is the picture alone, and the cloud does not pulse with it.
            item.addImage("image/vat/may1_1.png", {.scale = 0.7});
            item.obj = &addPicture(item, kind, name, {.y = -70, .scale = kind == Kind::word ? 0.9 : 0.45});
            item.addImage("image/vat/may1_2.png", {.scale = 0.7});
            item.centreOnChildren();
            item.place({.x = random.take(places), .y = 320, .alpha = 0});
            wishFor(item, kind, kind == Kind::word ? 0.7 : 0.4);
        }
    }

private:
    /// Unlike `drawAlike`, only the first letter leaves the pool, which keeps vowels and consonants.
    Names draw(Kind kind, Pool& pool) {
        if (kind != Kind::letter) return pool.draw(3);
        const std::string first = pool.drawOne();
        // The letter drawn from the pool goes to the front, so it is the one asked for first. The
        // other two are picked from letters like it.
        Names letters = random.sample(lettersLike(first), 2);
        letters.insert(letters.begin(), first);
        return letters;
    }
};

class ShapeWishes final : public Wishes {
public:
    explicit ShapeWishes(const Setup& setup) : Wishes(setup, 200, 500ms) {
        locksAtFind = true;
        gObj.addImage("image/vat/bang6.png", {.x = 490, .y = 220}).toBack();
        double x = 190;
        for (const std::string& name : random.shuffled(plainShapes)) {
            auto& item = gObj.add<Piece>(global, Kind::shape, name);
            // The shapes stand at x = 340, 490 and 640, evenly about the board's middle at 490.
            item.place({.x = x += 150, .y = 200, .alpha = 0});
            item.obj = &addPicture(item, Kind::shape, name, {.scale = 0.6});
            Node* wish = &wishFor(item, Kind::shape, 0.4);
            const Color tint = random.pick(Global::tints()).color;
            for (Node* shape : {item.obj, wish}) {
                shape->setFillColor(tint);
                // This multiplies the present scale, so it must come once, and after the scales of
                // 0.6 and 0.4 are set.
                global.ScalseObj(*shape);
            }
        }
    }
};

}  // namespace

Design cloudWishes(Kind kind, PoolName pool, PoolName sisterPool) {
    return design<CloudWishes>(kind, pool, sisterPool);
}

Design shapeWishes() {
    return design<ShapeWishes>();
}

}  // namespace mirrowen
