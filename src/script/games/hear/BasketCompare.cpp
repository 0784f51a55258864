#include "script/games/hear/BasketCompare.h"

#include "script/games/Item.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

class Basket final : public Item {
public:
    Basket(Platform& platform, Global& global, int fruits, int fruitsOfOther)
        : Item(platform, global, "compare/", fruits > fruitsOfOther ? "groupmore" : "groupless") {
        addImage("image/vat/gio3_1.png");
        const int rows = (fruits + 2) / 3;
        for (int k = 0; k < fruits; ++k) {
            const std::string kind = std::to_string(platform.random.between(1, 6));
            Image& fruit = addImage("image/vat/traicay" + kind + ".png", {.scale = 0.7});
            const int row = k / 3;
            fruit.moveTo(40 * (k % 3) - 40, -30 + 30 * row + platform.random.between(1, 5) - 10 * rows);
        }
        addImage("image/vat/gio3_2.png");
        centreOnChildren();
    }

    Ms play() {
        touch = nullptr;
        libAnimation::effect(*this);
        after(sound.duration() + 200ms, [this] { lift(); });
        return say();
    }

    void lift() { animate({.y = y - 70, .scale = 0.7, .time = 300ms}); }

    Ms getTime() const { return sound.duration() + 500ms; }
};

class BasketCompare final : public MiniGame {
public:
    explicit BasketCompare(const Setup& setup) : MiniGame(setup) {
        const std::vector<int> fruits = random.sample<int>({3, 4, 5, 6}, 2);
        for (const int side : {0, 1}) {
            auto& basket = gObj.add<Basket>(global, fruits[side], fruits[1 - side]);
            basket.setScale(0.8);
            basket.moveTo(180 + (side + 1) * (basket.contentWidth() + 50), 320);
            arrObj.push_back(&basket);
            onFirstTap(basket, [this, &basket] {
                const Ms spoken = basket.play();
                if (++count == 2) solve(spoken + 800ms);
            });
        }
    }

private:
    void showEff() override {
        for (Basket* basket : arrObj) libAnimation::show(*basket, {.name = topAlpha});
        startPlayAfter(500ms, [this] { handOver(arrObj, selectOnce(FocusView::zoom2), 200ms); });
    }

    Ms hideEff() override {
        for (Basket* basket : untapped(arrObj)) basket->lift();
        return 400ms;
    }

    Ms autoPlay() override {
        return leaveAfter(playInTurn(untapped(arrObj), &Basket::play, &Basket::getTime));
    }

    std::vector<Basket*> arrObj;
};

}  // namespace

Design basketCompare() {
    return design<BasketCompare>();
}

}  // namespace mirrowen
