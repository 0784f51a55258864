/*
 * Three bubbles bob in a row, and reading one lifts its picture, speaks its name and lets both
 * parts float off. The constructor draws the names, sets the bubbles out and lets the third tap
 * solve the game. A tap waits for the fixed time that read() returns, while autoPlay() spaces the
 * bubbles by getTime(), which follows the length of the sound.
 */
#include "script/games/hear/Bubbles.h"

#include "script/games/Item.h"
#include "script/games/motions.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

std::string bubblePicture(Kind kind) {
    return kind == Kind::word || kind == Kind::color ? "image/vat/vatnuoc3.png" : "image/vat/vatnuoc1.png";
}

class Bubble final : public Item {
public:
    Bubble(Platform& platform, Global& global, const BubbleContent& content, const std::string& name,
           Point home)
        : Item(platform, global, content.kind, name),
          bg(addImage(bubblePicture(content.kind))),
          picture(addPicture(*this, content.kind, name, {.y = -50, .scale = content.restScale})),
          growth(content.readScale / content.restScale),
          home(home) {
        keepTrueShape(picture, content.kind, global);
        centreOnChildren();
        place({.x = home.x, .y = home.y, .scale = 0.75});
    }

    /// Lifts the picture, names it and floats away. Takes the same time however long the name is.
    Ms read() {
        // The bubble is still bobbing, so it is stopped and put back home first. Otherwise the
        // lift would start from wherever the bob had taken it.
        stopAnimations();
        moveTo(home.x, home.y);
        picture.animate({.y = -100,
                         .xScale = picture.xScale * growth,
                         .yScale = picture.yScale * growth,
                         .time = 300ms,
                         .onComplete = [this] {
                             say();
                             after(600ms, [this] { floatAway(); });
                         }});
        // 300 ms of lifting, 600 ms of waiting and 300 ms of floating away make 1200 ms, with 100
        // ms to spare. A longer name is still being spoken by then.
        return 1300ms;
    }

    Ms getTime() const { return sound.duration() + 800ms; }

private:
    void floatAway() {
        bg.animate({.y = bg.y - 70, .scale = 0.35, .alpha = 0, .time = 300ms});
        picture.animate({.y = picture.y - 60, .alpha = 0, .time = 300ms});
    }

    Image& bg;  // the bubble itself
    Node& picture;
    // Factor from the resting to the reading size: 0.4 and 0.6 would give 1.5. It multiplies each
    // axis separately, so a picture with unequal scales keeps its proportions.
    const double growth;
    const Point home;
};

class Bubbles final : public MiniGame {
public:
    Bubbles(const Setup& setup, const BubbleContent& content) : MiniGame(setup) {
        double column = 0;
        for (const std::string& name : drawLesson(global.*content.pool, content.kind, 3)) {
            // The column is raised first, which puts the bubbles at x 335, 520 and 705.
            auto& bubble = gObj.add<Bubble>(global, content, name, Point{++column * 185 + 150, 300});
            vat.push_back(&bubble);
            onFirstTap(bubble, [this, &bubble] {
                const Ms time = bubble.read();
                if (++count == 3) solve(time);
            });
        }
    }

private:
    void showEff() override {
        for (Bubble* bubble : vat) driftInAndBob(*bubble);
        startPlayAfter(500ms, [this] { handOver(vat, selectOnce(FocusView::cursor), 200ms); });
    }

    Ms autoPlay() override { return leaveAfter(playInTurn(untapped(vat), &Bubble::read, &Bubble::getTime)); }

    std::vector<Bubble*> vat;  // the things, from left to right
};

}  // namespace

Design bubbles(const BubbleContent& content) {
    return design<Bubbles>(content);
}

}  // namespace mirrowen
