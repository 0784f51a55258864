/*
 * Pictures on a board are divided by one or two lines, and playing one speaks where it stands
 * while its arrows swing. The shared base owns the board, the unused words, the tap handling and
 * the opening, and solves the game when the last picture has been tapped. Each derived board adds
 * its lines and pictures while it is constructed, hidden at first. It shows them in
 * showContents(), which the base calls once the board has landed, and times its own autoPlay().
 */
#include "script/games/hear/Dividers.h"

#include "platform/display/Shapes.h"
#include "script/class/gfunc.h"
#include "script/games/Easel.h"
#include "script/games/Item.h"
#include "script/games/motions.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

enum class Side { left, right };

// Serves for entering as well as leaving, so a picture or arrow goes out on the side it belongs
// to.
libAnimation::Preset slideOn(Side side) {
    return side == Side::left ? leftAlpha : rightAlpha;
}

/// Belongs to one side of the board: it swings that way, and leaves that way.
class Arrow final : public Image {
public:
    enum class Pointing { outwards, inwards };

    Arrow(Platform& platform, Side side, Pointing pointing, Point at)
        : Image(platform, "image/vat/arrow2.png"), side(side) {
        place({.x = at.x, .y = at.y, .alpha = 0});
        // The picture is mirrored when the arrow has to point left, which is the case for outwards
        // on the left side and inwards on the right side.
        if ((side == Side::left) == (pointing == Pointing::outwards)) xScale = -1;
    }

    void show() {
        alpha = 1;
        // The side alone decides the swing, whichever way the arrow points. An arrow of the left
        // side at 390 swings to 340 and back.
        toAndFro(*this, {.x = x + (side == Side::left ? -50 : 50), .time = 200ms}, {.x = x, .time = 200ms});
    }

    void hide() { libAnimation::hide(*this, {.name = slideOn(side)}); }

private:
    const Side side;
};

/// A word's picture, whose name is where it stands.
class Position final : public Item {
public:
    // The phrase selects the sound, and the word only selects the picture.
    Position(Platform& platform, Global& global, const std::string& phrase, const std::string& word,
             const Placement& placement, libAnimation::Preset exit)
        : Item(platform, global, "other/", phrase),
          picture(addPicture(*this, Kind::word, word, placement)),
          exit(exit) {
        picture.alpha = 0;
    }

    /// Says where it stands, and then leaves.
    Ms play() {
        // Timed from the same moment as the speech started below, so the picture and its arrows
        // leave as the phrase ends.
        after(sound.duration(), [this] { hide(exit); });
        return point();
    }

    /// Says where it stands, while its arrows swing.
    Ms point() {
        libAnimation::effect(picture);
        for (Arrow* arrow : arrows) arrow->show();
        return say();
    }

    void hide(libAnimation::Preset preset) {
        libAnimation::hide(picture, {.name = preset});
        for (Arrow* arrow : arrows) arrow->hide();
    }

    Node& target() override { return picture; }

    // Filled in by the board after construction. The arrows are added to the board's group and not
    // to this item, so hiding the item's picture does not hide them, and hide() has to do it.
    std::vector<Arrow*> arrows;

private:
    Node& picture;
    const libAnimation::Preset exit;
};

/// What both boards have in common.
class Dividers : public MiniGame {
protected:
    explicit Dividers(const Setup& setup)
        : MiniGame(setup), board(gObj, {.x = 520, .y = 240}), arrname(fruitsOrAnimals(random)) {
        board.bang1.setFillColor({0.1, 0.3, 0.4});
    }

    /// Brings in the lines and the pictures, once the board has landed.
    virtual void showContents() = 0;

    Line& addLine(double x, double thickness) {
        auto& line = gObj.add<Line>(Point{x, 100}, Point{x, 320}, thickness);
        line.alpha = 0;
        return line;
    }

    Position& addPosition(const std::string& phrase, const Placement& placement, libAnimation::Preset exit) {
        // Taking the word out of the pool keeps two pictures on one board from being the same.
        auto& position = gObj.add<Position>(global, phrase, random.take(arrname), placement, exit);
        arr.push_back(&position);
        onFirstTap(position.target(), [this, &position] {
            const Ms spoken = position.play();
            // The size is read at the time of the tap, when the pictures have all been added, so
            // the same handler serves two pictures or three.
            if (++count == std::ssize(arr)) solve(spoken + 500ms);
        });
        return position;
    }

    Position& addSide(Side side, const Placement& placement) {
        Position& position =
            addPosition(side == Side::left ? "ontheleft" : "ontheright", placement, slideOn(side));
        position.arrows = {
            &gObj.add<Arrow>(side, Arrow::Pointing::outwards, Point{placement.x, placement.y - 100})};
        return position;
    }

private:
    void showEff() override {
        board.show([this] { showContents(); });
        startPlayAfter(500ms, [this] {
            std::vector<Node*> pictures = targetsOf(arr);
            // The board with three columns adds its middle picture first, so the order of `arr` is
            // not the order on the screen. Sorting by x hands them over from left to right.
            gfunc::sortWithX(pictures);
            handOver(pictures, selectOnce(FocusView::zoom2), 200ms);
        });
    }

    Ms hideEff() override { return liftItemsAway(); }

    // Built with the base, before a derived class adds its lines and pictures, so it lies beneath
    // them.
    Easel board;
    Names arrname;  // the words not yet shown
    std::vector<Position*> arr;
};

class TwoColumns final : public Dividers {
public:
    explicit TwoColumns(const Setup& setup)
        : Dividers(setup),
          line(addLine(520, 5)),
          sides{&addSide(Side::left, {.x = 390, .y = 240}), &addSide(Side::right, {.x = 640, .y = 240})} {}

private:
    void showContents() override {
        libAnimation::show(line);
        for (Position* side : sides) libAnimation::show(side->target(), {.name = fromSmall});
    }

    Ms autoPlay() override {
        const auto timeOf = [](const Position& side) { return side.sound.duration() + 500ms; };
        const Ms total = playInTurn(untapped(sides), &Position::play, timeOf);
        leaveAfter(total + 500ms);
        return total;
    }

    Line& line;
    std::vector<Position*> sides;
};

class ThreeColumns final : public Dividers {
public:
    explicit ThreeColumns(const Setup& setup)
        : Dividers(setup),
          line1(addLine(435, 15)),
          line2(addLine(605, 15)),
          middle(addPosition("inthemiddle", {.x = 520, .y = 210, .scale = 0.8}, libAnimation::alpha)),
          left(addSide(Side::left, {.x = 360, .y = 210, .scale = 0.8})),
          right(addSide(Side::right, {.x = 680, .y = 210, .scale = 0.8})) {
        for (Line* line : {&line1, &line2}) line->setFillColor({1, 0, 0});
        // The arrows stand 130 to either side of the middle picture and point at it, but each
        // swings away from it and back.
        middle.arrows = {&gObj.add<Arrow>(Side::left, Arrow::Pointing::inwards, Point{390, 210}),
                         &gObj.add<Arrow>(Side::right, Arrow::Pointing::inwards, Point{650, 210})};
    }

private:
    void showContents() override {
        const auto showPictures = [this] {
            libAnimation::show(middle.target(), {.name = fromSmall});
            libAnimation::show(left.target(), {.name = leftAlpha});
            libAnimation::show(right.target(), {.name = rightAlpha});
        };
        libAnimation::show(line1, {.name = leftAlpha});
        libAnimation::show(line2, {.name = rightAlpha, .onComplete = showPictures});
    }

    /// The middle comes last, and comes back for that if the child has tapped it.
    Ms autoPlay() override {
        // A fixed time for each side picture, independent of its sound.
        const auto timeOf = [](const Position&) { return 2300ms; };
        const Ms sidesDone = playInTurn(untapped(std::vector{&left, &right}), &Position::play, timeOf);
        const Ms middleDone = sidesDone + middle.sound.duration() + 300ms;
        // Only point() is used, since play() would also schedule the picture's usual exit. Here it
        // leaves separately, by shrinking.
        after(sidesDone, [this] { middle.point(); });
        after(middleDone, [this] { middle.hide(toSmall); });
        // If the sides take 4600 ms and the middle's sound 900 ms, the middle leaves at 5800 ms
        // and the game at 6500 ms. The returned time covers the sides alone.
        leaveAfter(middleDone + 700ms);
        return sidesDone;
    }

    Line& line1;
    Line& line2;
    Position& middle;
    Position& left;
    Position& right;
};

}  // namespace

Design twoColumns() {
    return design<TwoColumns>();
}

Design threeColumns() {
    return design<ThreeColumns>();
}

}  // namespace mirrowen
