/*
 * A figure stands on a signboard, and its parts are marked and named one after the other in a
 * fixed order. The figure itself takes the taps, wherever they land on it, and the blinking
 * overlay shows which part comes next. `count` is both the number of parts revealed and the index
 * of the blinking one, so taps and autoPlay() continue from the same place. The public constructor
 * chooses the board and a random lesson, then delegates to the private one, which builds the
 * scene.
 */
#include "script/games/hear/BodyParts.h"

#include "script/games/CloudBoard.h"
#include "script/games/Item.h"
#include "script/games/motions.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

struct Lesson {
    std::string picture;
    Names parts;  ///< in the order in which they are revealed
};

// The body and the head have one lesson each. A limb has six, three for the arm and three for the
// leg, so the random pick decides both the picture and the order. The names also select the
// overlay pictures and the sounds.
std::vector<Lesson> lessonsOn(Figure figure) {
    if (figure == Figure::body) return {{"body", {"head", "arm", "leg"}}};
    if (figure == Figure::head) return {{"head", {"hair", "eye", "nose", "mouth"}}};
    return {{"arm", {"hand", "elbow"}},       {"arm", {"finger", "elbow"}},
            {"arm", {"elbow", "finger"}},     {"leg", {"knee", "toe", "foot"}},
            {"leg", {"foot", "knee", "toe"}}, {"leg", {"toe", "foot", "knee"}}};
}

struct BoardStyle {
    const char* sign;
    double signScale;
    double signDepth;  ///< of its lower edge, below the middle of the clouds
    double cloudScale;
    double cloudDistance;
    Point centre;
};

constexpr BoardStyle narrowBoard{.sign = "image/vat/bang7.png",
                                 .signScale = 1,
                                 .signDepth = 0,
                                 .cloudScale = 0.7,
                                 .cloudDistance = 250,
                                 .centre = {480, 270}};
constexpr BoardStyle wideBoard{.sign = "image/vat/bang8.png",
                               .signScale = 0.85,
                               .signDepth = 10,
                               .cloudScale = 0.8,
                               .cloudDistance = 300,
                               .centre = {450, 250}};

// The clouds stand at 0 and at the cloud distance, with the sign halfway: for the wide board that
// is 0, 300 and 150.
Group& newBoard(Group& parent, const BoardStyle& style) {
    Group& group = parent.addGroup({.x = style.centre.x, .y = style.centre.y});
    const CloudBoard board(
        group, style.sign,
        {.leftCloud = {.scale = style.cloudScale},
         .rightCloud = {.x = style.cloudDistance, .scale = style.cloudScale},
         .board = {.x = style.cloudDistance / 2, .y = style.signDepth, .scale = style.signScale}});
    // Makes the sign's y its lower edge, as signDepth expects. This comes before the centring,
    // which should see the parts in their final places.
    board.bang.anchorY = 1;
    group.centreOnChildren();
    return group;
}

/// The highlight that lies over one part of the figure.
class Overlay final : public Item {
public:
    Overlay(Platform& platform, Global& global, const std::string& name)
        : Item(platform, global, "body/", name) {
        addImage("image/vat/over_" + name + ".png");
    }

    /// Begins with the dim half.
    void startBlink() {
        const auto blink = [this] {
            toAndFro(*this, {.alpha = 1, .time = 100ms, .delay = 800ms},
                     {.alpha = 0.1, .time = 100ms, .delay = 800ms});
        };
        // The overlay starts invisible, so this first step only raises it to the dim level. After
        // that each half of the blink takes 800 ms of waiting and 100 ms of change, 1800 ms for
        // both.
        animate({.alpha = 0.1, .time = 100ms, .onComplete = blink});
    }

    /// Ends the blinking, and names the part once it is marked.
    void reveal() {
        libAnimation::show(*this, {.name = fromBig, .onComplete = [this] { say(); }});
    }

    Ms getTime() const { return sound.duration() + 200ms; }
};

class BodyParts final : public MiniGame {
public:
    // The picked lesson comes from a temporary list that lives until the delegated constructor
    // returns. Keep no reference or pointer into it.
    BodyParts(const Setup& setup, Figure figure)
        : BodyParts(setup, figure == Figure::body ? narrowBoard : wideBoard,
                    setup.game.platform.random.pick(lessonsOn(figure))) {}

private:
    BodyParts(const Setup& setup, const BoardStyle& style, const Lesson& lesson)
        : MiniGame(setup),
          bang(newBoard(gObj, style)),
          body(gObj.addImage("image/vat/" + lesson.picture + ".png",
                             {.x = bang.x, .y = bang.y - 20, .alpha = 0})) {
        title.toFront();
        for (const std::string& name : lesson.parts) {
            arr.push_back(&gObj.add<Overlay>(global, name));
            // Each overlay gets the figure's own position with no offset, so its picture has to
            // carry where on the figure the part lies.
            arr.back()->place({.x = body.x, .y = body.y, .alpha = 0});
        }
        onTap(body, [this] { revealNext(); });
    }

    // With three parts, the first tap reveals part 0 and sets part 1 blinking. The third raises
    // `count` to 3 and takes the touch handler away, so a further tap can't read past the end.
    void revealNext() {
        Overlay& part = *arr[count++];
        part.reveal();
        if (count < std::ssize(arr)) {
            arr[count]->startBlink();
        } else {
            body.touch = nullptr;
            solve(part.sound.duration() + 300ms);
        }
    }

    void showEff() override {
        const auto showFigure = [this] { libAnimation::show(body, {.name = fromSmall}); };
        libAnimation::show(bang, {.name = topAlpha, .len = 100, .onComplete = showFigure});
        startPlayAfter(700ms, [this] {
            arr.front()->startBlink();
            handOver(std::vector{&body}, {.typeView = FocusView::none}, 200ms);
        });
    }

    Ms hideEff() override { return liftItemsAway(); }

    Ms autoPlay() override {
        // Begins with the part that is blinking now and skips those already named.
        const std::vector<Overlay*> left(arr.begin() + count, arr.end());
        const Ms total = playInTurn(left, &Overlay::reveal, &Overlay::getTime);
        leaveAfter(total + 300ms);
        return total;
    }

    // Must stay declared before the figure, whose position is worked out from it.
    Group& bang;  // the board with its clouds
    Image& body;  // the figure
    std::vector<Overlay*> arr;
};

}  // namespace

Design bodyParts(Figure figure) {
    return design<BodyParts>(figure);
}

}  // namespace mirrowen
