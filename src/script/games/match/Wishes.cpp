#include "script/games/match/Wishes.h"

#include "script/games/match/Piece.h"

namespace mirrowen {
namespace {

class Wishes : public MatchGame {
protected:
    Wishes(const Setup& setup, double bubbleY, Ms entrance)
        : MatchGame(setup),
          thoai(gObj.addImage("image/zubi/thoai1.png", {.x = 100, .y = bubbleY, .rotation = 20, .alpha = 0})),
          entrance(entrance) {}

    /// Returns the item's picture in the bubble.
    Node& wishFor(Piece& item, Kind kind, double scale) {
        auto& wish = gObj.add<Piece>(global, kind, item.name);
        wish.place({.x = thoai.x - 5, .y = thoai.y - 10, .alpha = 0});
        wish.answerTouches();
        mau.push_back(&wish);
        arrObj.push_back(&item);
        onTap(item, [this, &item] { tapped(item); });
        return addPicture(wish, kind, item.name, {.scale = scale});
    }

    bool locksAtFind = false;

private:
    void tapped(Piece& item) {
        if (&item != arrObj.at(count)) {
            item.announce();
            zubi.think();
            return;
        }
        if (locksAtFind) lockInput();
        const Ms spoken = grant(item);
        if (++count < 3 || !markSolved()) return;
        after(2 * spoken, [this] { libAnimation::hide(thoai, {.name = topAlpha}); });
        leaveAfter(2 * spoken + 300ms);
    }

    Ms grant(Piece& item) {
        item.touch = nullptr;
        after(item.sound.duration(), [this, &item] {
            const auto step = std::ranges::find(arrObj, &item) - arrObj.begin();
            libAnimation::hide(item, {.name = topAlpha});
            libAnimation::hide(*mau[step], {.name = topAlpha});
            // A short name can end before a longer one that was found earlier.
            if (step >= shown && step < 2) libAnimation::show(*mau[step + 1], {.name = topAlpha});
            shown = std::max(shown, step + 1);
            unlockInput();
        });
        return item.announce();
    }

    void showEff() override {
        libAnimation::show(thoai, {.name = topAlpha, .onComplete = [this] {
                                       libAnimation::show(*mau.front(), {.name = fromSmall});
                                       Ms time = 100ms;
                                       for (Piece* item : arrObj)
                                           libAnimation::show(*item,
                                                              {.name = topAlpha, .time = time += 100ms});
                                   }});
        startPlayAfter(entrance, [this] {
            auto row = arrObj;
            gfunc::sortWithX(row);
            handOver(row, {.typeView = FocusView::zoom2}, 200ms);
        });
    }

    Ms autoPlay() override {
        return leaveAfter(playInTurn(
                              untapped(arrObj), [this](Piece& item) { grant(item); }, nameAnd(500ms)) +
                          100ms);
    }

    Image& thoai;  // the bubble
    Ms entrance;
    std::vector<Piece*> arrObj;  // in the order of asking
    std::vector<Piece*> mau;     // their pictures in the bubble
    std::ptrdiff_t shown = 0;
};

class CloudWishes final : public Wishes {
public:
    CloudWishes(const Setup& setup, Kind kind, PoolName pool, PoolName sisterPool)
        : Wishes(setup, 190, 800ms) {
        for (const PoolName each : {pool, sisterPool}) (global.*each).refillBelow(3);
        std::vector<double> places{290, 490, 690};
        for (const std::string& name : draw(kind, global.*pool)) {
            auto& item = gObj.add<Piece>(global, kind, name);
            item.addImage("image/vat/may1_1.png", {.scale = 0.7});
            item.obj = &addPicture(item, kind, name, {.y = -70, .scale = kind == Kind::word ? 0.9 : 0.45});
            item.addImage("image/vat/may1_2.png", {.scale = 0.7});
            item.centreOnChildren();
            item.place({.x = random.take(places), .y = 320, .alpha = 0});
            wishFor(item, kind, kind == Kind::word ? 0.7 : 0.4);
        }
    }

private:
    Names draw(Kind kind, Pool& pool) {
        if (kind != Kind::letter) return pool.draw(3);
        const std::string first = pool.drawOne();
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
            item.place({.x = x += 150, .y = 200, .alpha = 0});
            item.obj = &addPicture(item, Kind::shape, name, {.scale = 0.6});
            const Color tint = random.pick(Global::tints()).color;
            for (Node* shape : {item.obj, &wishFor(item, Kind::shape, 0.4)}) {
                shape->setFillColor(tint);
                game.ScalseObj(*shape);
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
