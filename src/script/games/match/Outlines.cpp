/*
 * Sends three shapes to their outlines, either up from clouds or out of water bubbles. The base
 * adds each outline with its shape, counts the taps, runs the entrance and plays the rest
 * automatically; the two games supply the look and `take`, which names a shape and then starts its
 * glide. `take` returns only the length of the name, so the time of the glide has to be covered by
 * the pauses that are passed to the base.
 */
#include "script/games/match/Outlines.h"

#include "script/games/match/MatchGame.h"

namespace mirrowen {
namespace {

class Shape final : public Piece {
public:
    using Piece::Piece;

    Node* mau = nullptr;  ///< its outline
    Node* bg = nullptr;   ///< its bubble, if it has one
};

/// Three shapes below their outlines. A look says what carries them, and how they get there.
class Outlines : public MatchGame {
public:
    using MatchGame::MatchGame;

protected:
    /// Names the shape, and then sends it to its outline.
    virtual Ms take(Shape& shape) = 0;

    /// Adds an outline and its shape, still blank. `closing` is the pause after the last name.
    Shape& addShape(const std::string& name, const std::string& outline, const Placement& placement,
                    Ms closing) {
        Image& mau = gObj.addImage("image/shape/" + name + outline, placement);
        global.ScalseObj(mau);
        auto& shape = gObj.add<Shape>(global, Kind::shape, name);
        shape.mau = &mau;
        shape.alpha = 0;
        // Only the first tap counts, so three taps mean three different shapes.
        onFirstTap(shape, [this, &shape, closing] {
            const Ms spoken = take(shape);
            // `closing` must outlast the glide of 500ms. With a name of 600ms and a closing of
            // 700ms the shape arrives at 1100ms and the game is solved at 1300ms.
            if (++count == 3) solve(spoken + closing);
        });
        return *shapes.emplace_back(&shape);
    }

    void enter(Node& board, Ms entrance, const FocusOptions& focus) {
        const auto showShapes = [this] {
            for (Shape* shape : shapes) {
                libAnimation::show(*shape->mau);
                libAnimation::show(*shape, {.name = topAlpha});
            }
        };
        // Outlines and shapes wait until the board has come in, while `entrance` runs from the
        // start of the scene's entrance.
        libAnimation::show(board, {.name = topAlpha, .onComplete = showShapes});
        startPlayAfter(entrance, [this, focus] { handOver(shapes, focus, 200ms); });
    }

    Ms takeTheRest(Ms pause) {
        const auto play = [this](Shape& shape) { take(shape); };
        // `pause` is added to each name, so that a shape can finish its glide before the next one
        // is named.
        return leaveAfter(nameInTurn(untapped(shapes), play, pause));
    }

    std::vector<Shape*> shapes;
};

class CloudOutlines final : public Outlines {
public:
    explicit CloudOutlines(const Setup& setup) : Outlines(setup) {
        // The outlines draw their places at random, so a cloud need not float below its own
        // outline.
        std::vector<double> places{180, 400, 620};
        double x = 90;
        for (const std::string& name : random.shuffled(plainShapes)) {
            Shape& shape = addShape(name, "3.png",
                                    {.x = random.take(places), .y = 155, .scale = 0.6, .alpha = 0}, 700ms);
            // The clouds stand at 275, 460 and 645.
            shape.moveTo(x += 185, 415);
            shape.addImage("image/vat/may2_1.png", {.scale = 0.6});
            shape.obj = &addPicture(shape, Kind::shape, name, {.scale = 0.6});
            global.ScalseObj(*shape.obj);
            // The shape's lower edge sits 15 above the middle of the cloud: a height of 100 gives
            // a y of -65.
            shape.obj->y = -15 - shape.obj->contentHeight() / 2;
            shape.addImage("image/vat/may2_2.png", {.scale = 0.6});
        }
    }

private:
    Ms take(Shape& shape) override {
        shape.touch = nullptr;
        after(shape.sound.duration(), [this, &shape] {
            Node& piece = *shape.obj;
            // The picture leaves the cloud's group first, or it would sink away with the cloud
            // below.
            gObj.insert(piece);
            // Turns the place within the group into one on the stage, so that nothing jumps: a
            // cloud at y 415 and a picture at -65 give 350. This adds up only while the group
            // itself is not scaled.
            piece.moveTo(shape.x + piece.x, shape.y + piece.y);
            piece.animate({.x = shape.mau->x, .y = shape.mau->y, .time = 500ms});
            libAnimation::hide(shape, {.name = bottomAlpha});
        });
        return shape.announce();
    }

    void showEff() override { enter(bang, 500ms, selectOnce(FocusView::fade)); }

    Ms hideEff() override {
        // Shapes that were already taken stay with their outlines.
        for (Shape* shape : untapped(shapes)) libAnimation::hide(*shape, {.name = topAlpha});
        return 300ms;
    }

    Ms autoPlay() override { return takeTheRest(700ms); }

    Image& bang = addHangingBoard();
};

class BubbleOutlines final : public Outlines {
public:
    explicit BubbleOutlines(const Setup& setup) : Outlines(setup) {
        double column = 0;
        for (const std::string& name : random.shuffled(plainShapes)) {
            // `column` is raised here and read again below, so outlines at 250, 450 and 650 get
            // bubbles at 300, 460 and 620, in the same order.
            Shape& shape = addShape(name, "4.png",
                                    {.x = 200 * ++column + 50, .y = 150, .scale = 0.7, .alpha = 0}, 600ms);
            addPicture(shape, Kind::shape, name, {.scale = 0.4});
            // Added after the picture, so that the bubble lies over it.
            shape.bg = &shape.addImage("image/vat/vatnuoc10.png");
            shape.moveTo(160 * column + 140, 350);
            global.ScalseObj(shape);
        }
    }

private:
    Ms take(Shape& shape) override {
        // The bubble goes at once, while the name is still being said; the glide waits for the end
        // of it.
        libAnimation::hide(*shape.bg);
        after(shape.sound.duration(), [this, &shape] {
            shape.toFront();
            // The picture inside has a scale of 0.4, so growing the group to 1.5 shows it at 0.6,
            // before the global factors. The outline goes only when the shape has arrived to
            // replace it.
            shape.animate({.x = shape.mau->x,
                           .y = shape.mau->y,
                           .xScale = 1.5 * global.dxScale,
                           .yScale = 1.5 * global.dyScale,
                           .time = 500ms,
                           .onComplete = [&shape] { libAnimation::hide(*shape.mau); }});
        });
        return shape.announce();
    }

    void showEff() override { enter(bang, 800ms, selectOnce(FocusView::cursor, 3)); }

    Ms hideEff() override {
        libAnimation::hide(bang, {.name = topAlpha});
        for (Shape* shape : shapes) {
            libAnimation::hide(*shape, {.name = topAlpha});
            // A tapped shape's too: a skip may come before it has got there.
            libAnimation::hide(*shape->mau, {.name = topAlpha});
        }
        return 300ms;
    }

    Ms autoPlay() override { return takeTheRest(800ms); }

    Image& bang = gObj.addImage("image/vat/vatnuoc15.png", {.x = 450, .y = 230});
};

}  // namespace

Design cloudOutlines() {
    return design<CloudOutlines>();
}

Design bubbleOutlines() {
    return design<BubbleOutlines>();
}

}  // namespace mirrowen
