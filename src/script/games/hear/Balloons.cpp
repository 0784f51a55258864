#include "script/games/hear/Balloons.h"

#include "script/games/Item.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

class Balloon final : public Item {
public:
    Balloon(Platform& platform, Global& global, const BalloonContent& content, const std::string& name)
        : Item(platform, global, content.kind, name),
          bb(addImage("image/balloon/bb" + std::to_string(platform.random.between(1, 5)) + ".png")),
          effno(addImage("image/balloon/no2.png", {.y = -40, .scale = 0.85, .alpha = 0})),
          num(addPicture(*this, content.kind, name, {.y = -40, .scale = content.scale})) {
        centreOnChildren();
    }

    /// Bursts (no). The picture floats off when it has been named.
    Ms no() {
        bb.alpha = 0;
        num.animateBy({.y = -70, .time = 200ms});
        libAnimation::show(effno, {.name = fromSmall, .onComplete = [this] { effno.alpha = 0; }});
        after(getTime(), [this] { libAnimation::hide(num, {.name = topAlpha}); });
        return say();
    }

    Ms getTime() const { return sound.duration(); }
    Node& target() override { return num; }

private:
    Image& bb;     // the body
    Image& effno;  // the burst
    Node& num;     // the item's picture
};

class Balloons final : public MiniGame {
public:
    Balloons(const Setup& setup, const BalloonContent& content) : MiniGame(setup) {
        double column = 0;
        for (const std::string& name : (global.*content.pool).draw(3)) {
            auto& balloon = gObj.add<Balloon>(global, content, name);
            balloon.setScale(0.9);
            balloon.moveTo(++column * balloon.contentWidth() + 70, 250);
            arr.push_back(&balloon);
            onFirstTap(balloon.target(), [this, &balloon] {
                const Ms spoken = balloon.no();
                if (++count == 3) solve(spoken + 300ms);
            });
        }
    }

private:
    void showEff() override {
        libAnimation::show(gObj, {.name = bottomAlpha, .time = 500ms, .len = 100});
        startPlayAfter(600ms, [this] { handOver(targetsOf(arr), selectOnce(FocusView::zoom2)); });
    }

    Ms hideEff() override { return liftItemsAway(); }

    Ms autoPlay() override {
        const auto timeOf = [](const Balloon& balloon) { return balloon.getTime() + 500ms; };
        return leaveAfter(playInTurn(untapped(arr), &Balloon::no, timeOf) + 300ms);
    }

    std::vector<Balloon*> arr;
};

}  // namespace

Design balloons(const BalloonContent& content) {
    return design<Balloons>(content);
}

}  // namespace mirrowen
