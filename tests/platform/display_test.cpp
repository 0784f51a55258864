/*
 * Checks where display nodes end up, what reaches the renderer and how sprites play. The tests
 * build small trees under the fixture's stage, then read bounds from the nodes or call
 * platform.draw() and inspect the shapes and brushes that the backend recorded, in drawing order.
 */
#include "platform/display/Sprite.h"
#include "platform/display/Text.h"
#include "platform/system/Files.h"
#include "support/BarePlatform.h"

namespace mirrowen {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using Display = BarePlatform;

// FieldsAre unpacks the rectangle by position, so the arguments must follow the order of its
// fields.
auto isRect(double left, double top, double right, double bottom) {
    const auto near = [](double value) { return DoubleNear(value, 1e-6); };
    return FieldsAre(near(left), near(top), near(right), near(bottom));
}

TEST_F(Display, BoundsFollowAnchorScaleAndRotationAndCountHiddenChildren) {
    Group& group = stage.addGroup({.x = 400, .y = 200, .scale = 0.5, .rotation = 90});
    addSquare(group).anchorX = 0;
    addSquare(group, {.x = 250, .alpha = 0}).isVisible = false;
    group.addGroup({.x = -900});
    // Before the group's transform the squares span x 0 to 100 and 200 to 300, y -50 to 50.
    // Halved, that is 150 by 50; the quarter turn makes it 50 wide and 150 tall, hanging down from
    // (400, 200). The empty group at -900 adds nothing.
    EXPECT_THAT(group.contentBounds(), isRect(375, 200, 425, 350));
}

TEST_F(Display, ChildOfACentredGroupMovesWithoutDraggingItsSiblings) {
    Group& group = stage.addGroup({.x = 400, .y = 200});
    Box& still = addSquare(group);
    Box& mover = addSquare(group, {.x = 200});
    group.centreOnChildren();
    // Centring happened once, around x = 100, which put the still square at 300 on the stage. It
    // must not be worked out again when a child moves.
    mover.x += 300;
    EXPECT_THAT(still.contentBounds(), isRect(250, 150, 350, 250));
}

TEST_F(Display, DrawsWhatIsShownBackToFront) {
    Group& group = stage.addGroup({.alpha = 0.5});
    Box& red = addSquare(group);
    red.setFillColor({1, 0, 0, 0.5});
    addSquare(group);
    addSquare(group, {.alpha = 0});
    stage.addImage("image/hand.png", {.x = 900});
    red.toFront();
    platform.draw();
    ASSERT_EQ(backend.drawn.size(), 2u);
    EXPECT_EQ(backend.drawn[0].brush.color, (Color{1, 1, 1, 0.5}));
    // Alpha multiplies down the tree: 0.5 of the group times 0.5 of the fill.
    EXPECT_EQ(backend.drawn[1].brush.color, (Color{1, 0, 0, 0.25}));
}

TEST_F(Display, SpriteRunsThroughItsSequenceAndReportsOnlyAnEndThatCame) {
    auto& sprite =
        stage.add<Sprite>(Sheet{"image/zubi/xe.png", {296, 133}},
                          std::vector<Sequence>{{"loop", {5, 6}, 200ms}, {"once", {1, 1, 12}, 300ms, 1}});
    int ends = 0;
    sprite.play("once", [&] { ++ends; });
    // Cuts "once" short, so its callback must not run; the single end counted below comes from the
    // second play.
    sprite.play("loop");
    wait(399ms);
    EXPECT_EQ(sprite.frame(), 6);
    sprite.play("once", [&] { ++ends; });
    wait(1000ms);
    EXPECT_EQ(ends, 1);

    platform.draw();
    // Frame 12, counted from 1, is the third in the fourth row of three. At two pixels to the
    // point a frame is 592 by 266, hence left 2 * 592 and top 3 * 266.
    EXPECT_THAT(std::get<PictureQuad>(backend.drawn.at(0).shape).source, isRect(1184, 798, 1776, 1064));
}

TEST_F(Display, PicturesAreMeasuredInPoints) {
    EXPECT_EQ(stage.addImage("image/hand.png").height(), 90);
    EXPECT_EQ(stage.addImage("image/troi1_1.jpg").width(), 800);
}

TEST_F(Display, BadPictureOrFontCostsOneLineAndDrawsNothing) {
    const std::string cutShort = documents.path / "cut.png";
    ASSERT_TRUE(writeFile(cutShort, "\x89PNG\r\n"));
    // The second round asks for the same things again, and the log must not grow.
    for (int i = 0; i < 2; ++i) {
        stage.addImage("image/none.png");
        stage.addImage(cutShort);
        stage.add<BitmapText>("Hello", "none", 20);
    }
    platform.draw();
    EXPECT_TRUE(backend.drawn.empty());
    EXPECT_THAT(logged(), ElementsAre("Cannot load image/none.png", "Cannot load " + cutShort,
                                      "Cannot load font/none.fnt"));
}

}  // namespace
}  // namespace mirrowen
