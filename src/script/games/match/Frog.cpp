/*
 * Lets a frog ask for two things that float in water bubbles, in an order shuffled apart from
 * their places. `wanted` holds the same bubbles as `arrObj`, and `count` is the index of the one
 * being asked for, so the thought pictures and the check of a tap must follow that order. The
 * right bubble disappears and the thought moves on; a wrong one only says its name. The automatic
 * play closes the thought and names the remaining bubbles from left to right.
 */
#include "script/games/match/Frog.h"

#include "script/games/match/MatchGame.h"
#include "script/games/match/WaterBubble.h"

namespace mirrowen {
namespace {

class Frog final : public MatchGame {
public:
    Frog(const Setup& setup, Kind kind, PoolName pool) : MatchGame(setup) {
        double x = 170;
        for (const std::string& name : (global.*pool).draw(2)) {
            auto& bubble = gObj.add<WaterBubble>(global, kind, name);
            // The bubbles stand at 350 and 530.
            bubble.moveTo(x += 180, 300);
            global.ScalseObj(bubble);
            arrObj.push_back(&bubble);
            onTap(bubble, [this, &bubble] { tapped(bubble); });
        }
        wanted = random.shuffled(arrObj);
        addFrog(kind);
    }

private:
    void addFrog(Kind kind) {
        ech.addImage("image/vat/vatnuoc9.png", {.y = 35});
        thoai = &ech.addImage("image/vat/thoaiech.png", {.y = -110, .alpha = 0});
        mau1 = &addPicture(ech, kind, wanted[0]->name, {.y = -120, .scale = 0.3, .alpha = 0});
        mau2 = &addPicture(ech, kind, wanted[1]->name, {.y = -120, .scale = 0.3, .alpha = 0});
        for (Node* thought : {mau1, mau2}) global.ScalseObj(*thought);
        const Sequence chay{"chay", {1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 2, 3, 3, 3, 3, 3, 3}, 4000ms};
        body = &ech.add<Sprite>(Sheet{"image/vat/ech1.png", {111, 111}}, std::vector{chay});
        // Comes after the last child has been added, since the centring and the sizes read below
        // depend on all of them.
        ech.centreOnChildren();
        // Sets the group by its edges: the right one at 785 and the lower one at 380, whatever its
        // size.
        ech.moveTo(785 - ech.contentWidth() / 2, 380 - ech.contentHeight() / 2);
    }

    static Ms name(WaterBubble& bubble) {
        bubble.stopBobbing();
        return bubble.announce();
    }

    void tapped(WaterBubble& bubble) {
        const Ms spoken = name(bubble);
        // `count` is 0 or 1 here. Both right answers give up their touch, so no tap is left that
        // could reach `wanted.at(2)`, which would throw.
        if (&bubble != wanted.at(count)) {
            zubi.think();
            return;
        }
        bubble.touch = nullptr;
        after(500ms, [&bubble] { bubble.hide(); });
        if (++count == 1) {
            // The handle is kept because the scene may end within these 500ms. `endThought`
            // cancels it, or the second picture would appear after the thought has gone.
            secondThought = after(500ms, [this] {
                libAnimation::hide(*mau1);
                libAnimation::show(*mau2);
            });
        } else {
            after(500ms + spoken, [this] { libAnimation::show(*mau2); });
            // Both the name and the bubble's exit fit in: a name of 700ms solves the game after
            // 1200ms, and the bubble starts to go at 500ms.
            solve(500ms + spoken);
        }
    }

    void endThought(Callback then = {}) {
        secondThought.cancel();
        for (Node* thought : {mau1, mau2}) libAnimation::hide(*thought);
        libAnimation::hide(*thoai, {.onComplete = std::move(then)});
    }

    void beginThought() {
        body->play();
        for (Node* part : {thoai, mau1}) libAnimation::show(*part);
    }

    void showEff() override {
        for (WaterBubble* bubble : arrObj) bubble->show();
        libAnimation::show(ech, {.name = rightAlpha, .onComplete = [this] { beginThought(); }});
        startPlayAfter(800ms, [this] { handOver(arrObj, {.typeView = FocusView::cursor}, 200ms); });
    }

    Ms hideEff() override {
        for (WaterBubble* bubble : arrObj) {
            bubble->stopBobbing();
            bubble->hide();
        }
        // The frog leaves only once its thought bubble has closed.
        endThought([this] { libAnimation::hide(ech, {.name = rightAlpha}); });
        return 600ms;
    }

    Ms autoPlay() override {
        // The names now follow the bubbles' places and not `wanted`, so the thought must not go on
        // asking.
        endThought();
        const auto play = [this](WaterBubble& bubble) {
            name(bubble);
            after(500ms, [&bubble] { bubble.hide(); });
        };
        return leaveAfter(nameInTurn(untapped(arrObj), play, 500ms, 500ms));
    }

    std::vector<WaterBubble*> arrObj;            // from left to right
    std::vector<WaterBubble*> wanted;            // in the order of asking
    Group& ech = gObj.addGroup({.scale = 0.8});  // the frog, with its lily pad and its thought
    Sprite* body = nullptr;
    Node* thoai = nullptr;  // the thought bubble
    Node* mau1 = nullptr;   // and the two pictures in it
    Node* mau2 = nullptr;
    TimerHandle secondThought;
};

}  // namespace

Design frog(Kind kind, PoolName pool) {
    return design<Frog>(kind, pool);
}

}  // namespace mirrowen
