/*
 * Draws through the real SDL renderer into an offscreen picture and checks the resulting pixels.
 * Each test paints its own PNG files into a temporary folder, places them on the stage, calls
 * platform.draw() and samples the screen with at() or inked(). The stage measures 200 by 120
 * points and the screen 400 by 240 pixels, so a picture of 80 pixels covers 40 points. Patterns
 * are painted in pixels, while positions on the stage are in points.
 */
#include <SDL_image.h>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Text.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/Sdl.h"
#include "platform/sdl/TextureCache.h"
#include "support/BarePlatform.h"

namespace mirrowen {

// Has to stay in the namespace of Color, outside the unnamed one, because GoogleTest finds it by
// argument-dependent lookup. The matcher below uses it for its description.
void PrintTo(const Color& color, std::ostream* out) {
    *out << '(' << color.red << ", " << color.green << ", " << color.blue << ')';
}

namespace {

using testing::ElementsAre;

constexpr Color black = Color::grey(0);
constexpr Color white = Color::grey(1);
constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};
constexpr Color clear{0, 0, 0, 0};

// Alpha is left out of the comparison; 0.02 allows about five steps of 255 in each of the other
// channels.
MATCHER_P(Is, color, "is about " + testing::PrintToString(color)) {
    return std::abs(arg.red - color.red) < 0.02 && std::abs(arg.green - color.green) < 0.02 &&
           std::abs(arg.blue - color.blue) < 0.02;
}

/// The real renderer, on a screen of two pixels to the point.
class Render : public testing::Test {
protected:
    using Pattern = std::function<Color(int x, int y)>;

    std::string makePicture(int width, int height, const Pattern& pattern) {
        const sdl::Surface surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        // Writing straight through without regard to the pitch works because rows of four-byte
        // pixels need no padding. RGBA32 means red, green, blue, alpha in memory order on any
        // platform, which is the order of the inner loop.
        auto* out = static_cast<Uint8*>(surface->pixels);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Color color = pattern(x, y);
                for (const double channel : {color.red, color.green, color.blue, color.alpha}) {
                    *out++ = static_cast<Uint8>(std::lround(channel * 255));
                }
            }
        }
        std::string file = newFile();
        EXPECT_EQ(IMG_SavePNG(surface.get(), file.c_str()), 0);
        return file;
    }

    std::string makePicture(int width, int height, const Color& color) {
        return makePicture(width, height, [&](int, int) { return color; });
    }

    // The counter gives every picture its own path, so two pictures of one test never share a
    // file.
    std::string newFile() { return folder.path / (std::to_string(++files) + ".png"); }

    Box& addBox(Size size, Point centre, const Color& color, double radius = 0) {
        auto& box = stage.add<Box>(size, radius);
        box.moveTo(centre.x, centre.y);
        box.setFillColor(color);
        return box;
    }

    // Takes points and reads the pixel that holds them: 58.5 becomes column 117.
    Color at(double x, double y) { return screen->pixelAt(static_cast<int>(2 * x), static_cast<int>(2 * y)); }

    /// The box round all that is not black, in points.
    Rect inked() {
        std::optional<Rect> all;
        // Steps of half a point visit each pixel of the screen once. The comparison is exact, so
        // even the faintest trace of colour widens the box.
        for (double y = 0; y < 120; y += 0.5) {
            for (double x = 0; x < 200; x += 0.5) {
                const Rect pixel{x, y, x + 0.5, y + 0.5};
                if (at(x, y) != black) all = all.value_or(pixel).united(pixel);
            }
        }
        return all.value_or(Rect{});
    }

    TempFolder folder;
    int files = 0;
    // Declared before the renderer and the platform, which are both built with it, so it is
    // constructed first and destroyed after them.
    FakeBackend host;
    std::unique_ptr<sdl::OffscreenRenderer> screen =
        sdl::OffscreenRenderer::create({400, 240}, RESOURCE_DIR, host);
    Platform platform{{*screen, host, host, {.resources = RESOURCE_DIR}}, {200, 120}};
    Group& stage = platform.stage;
};

TEST_F(Render, LaterThingsLieInFrontAndTintIsApartFromAlpha) {
    const std::string sheet = makePicture(80, 80, white);
    stage.addImage(sheet, {.x = 30, .y = 30}).setFillColor(red);
    stage.addImage(sheet, {.x = 50, .y = 30}).setFillColor(green);
    Image& glass = stage.addImage(sheet, {.x = 70, .y = 30, .alpha = 0.5});
    glass.setFillColor(blue);
    platform.draw();
    // The pictures span 10 to 50, 30 to 70 and 50 to 90. At 40 the green one covers the red, at 60
    // half blue lies over green, and at 80 half blue lies over the empty black screen.
    EXPECT_THAT((std::array{at(20, 30), at(40, 30), at(60, 30), at(80, 30), at(80, 90)}),
                ElementsAre(Is(red), Is(green), Is(Color{0, 0.5, 0.5}), Is(Color{0, 0, 0.5}), Is(black)));

    glass.toBack();
    platform.draw();
    EXPECT_THAT(at(60, 30), Is(green));
}

TEST_F(Render, PicturesTurnClockwiseAndMirror) {
    const auto quarters = [](int x, int y) {
        return y < 40 ? (x < 40 ? red : green) : (x < 40 ? blue : white);
    };
    Image& image = stage.addImage(makePicture(80, 80, quarters), {.x = 100, .y = 60});
    const auto corners = [&] {
        platform.draw();
        return std::array{at(90, 50), at(110, 50), at(90, 70), at(110, 70)};
    };
    EXPECT_THAT(corners(), ElementsAre(Is(red), Is(green), Is(blue), Is(white)));
    image.rotation = 90;
    // Reading order is top left, top right, bottom left, bottom right. Turned clockwise, the red
    // top left quarter moves to the top right.
    EXPECT_THAT(corners(), ElementsAre(Is(blue), Is(red), Is(white), Is(green)));
    image.rotation = 0;
    image.xScale = -1;
    EXPECT_THAT(corners(), ElementsAre(Is(green), Is(red), Is(white), Is(blue)));
}

TEST_F(Render, MaskShowsByItsRedAndAlphaAndMovesWithItsOffset) {
    const auto stripes = [](int x, int) {
        // Columns of 40 pixels, 20 points each: hidden by alpha, shown, hidden by lack of red, and
        // half shown by alpha 0.5.
        return std::array{clear, white, black, Color::grey(1, 0.5)}[x / 40];
    };
    Group& group = stage.addGroup({.x = 100, .y = 60});
    // The picture stands above y = 60 and the box hangs below it, so sampling at 50 and 70 puts
    // both kinds of shape through the mask.
    group.addImage(makePicture(400, 120, green)).anchorY = 1;
    group.add<Box>(Size{200, 60}, 5).anchorY = 0;
    group.setFillColor(green);
    group.setMask(makePicture(160, 80, stripes));
    for (const double offset : {0, 20}) {
        group.maskX = offset;
        platform.draw();
        for (const double y : {50, 70}) {
            // The mask covers x 60 to 140 and y 40 to 80 before the offset. The first four samples
            // hit the middle of its stripes; the fifth lies beyond its edge, where nothing may
            // show. Content reaches past all of them, so just the mask can hide it.
            EXPECT_THAT((std::array{at(70 + offset, y), at(90 + offset, y), at(110 + offset, y),
                                    at(130 + offset, y), at(150 + offset, y)}),
                        ElementsAre(Is(black), Is(green), Is(black), Is(Color{0, 0.5, 0}), Is(black)));
        }
        EXPECT_THAT(at(90 + offset, 30), Is(black));
    }
}

TEST_F(Render, ClipCutsUprightAndTurnedThings) {
    for (const double degrees : {0, 30}) {
        const Brush brush{Transform::rotation(degrees), white, std::nullopt, {20, 10, 70, 40}};
        // The box covers the whole screen at either angle, so what is inked is exactly the clip,
        // whose edges fall on whole pixels.
        screen->render({{brush, RoundedBox{{-500, -500, 500, 500}}}}, platform.stageSize);
        EXPECT_EQ(inked(), brush.clip) << degrees;
    }
}

TEST_F(Render, HolesInAFrontLayerShowWhatLiesBehind) {
    const auto layer = [](int x, int y) {
        if (x > 250 && y > 170) return clear;
        return x > 250 && y < 50 ? Color{0, 0, 1, 0.5} : blue;
    };
    stage.addImage(makePicture(400, 240, red), {.x = 100, .y = 60});
    stage.addImage(makePicture(400, 240, layer), {.x = 100, .y = 60});
    platform.draw();
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 400; ++x) {
            const double alpha = layer(x, y).alpha;
            // Both pictures match the screen pixel for pixel, so no blending between neighbours
            // blurs the borders of the hole. With alpha 0.5 the result is half red and half blue.
            ASSERT_THAT(screen->pixelAt(x, y), Is(Color{1 - alpha, 0, alpha})) << x << ", " << y;
        }
    }
}

TEST_F(Render, TransparentPixelsLeaveNoHalo) {
    addBox({200, 120}, {100, 60}, white);
    // The clear pixels are black underneath. If smoothing mixed that black into the rim, a grey
    // ring would show against the white box.
    const auto dot = [](int x, int y) { return std::hypot(x - 20, y - 20) < 12 ? white : clear; };
    stage.addImage(makePicture(40, 40, dot), {.x = 100.3, .y = 60.3, .scale = 3, .rotation = 10});
    platform.draw();
    for (double x = 60; x < 140; x += 0.5) ASSERT_THAT(at(x, 60), Is(white)) << x;
}

TEST_F(Render, SheetFramesDoNotBleed) {
    // Three by three frames of 42 pixels, 21 points each. Only the middle one, frame 5, is green,
    // so any red on the screen has leaked in from a neighbour.
    const auto frames = [](int x, int y) { return x / 42 == 1 && y / 42 == 1 ? green : red; };
    auto& sprite = stage.add<Sprite>(Sheet{makePicture(126, 126, frames), {21, 21}});
    sprite.setFrame(5);
    for (const double scale : {4.0, 1.0, 0.3, 0.15}) {
        sprite.place({.x = 100.2, .y = 60.2, .scale = scale});
        platform.draw();
        EXPECT_THAT(at(100, 60), Is(green)) << scale;
        // Runs along the row y = 60 and, with x - 40 as y, down the column x = 100, crossing all
        // four edges of the sprite.
        for (double x = 40; x < 160; x += 0.5) ASSERT_LT(at(x, 60).red + at(100, x - 40).red, 0.02) << scale;
    }
}

TEST_F(Render, BackgroundsSideBySideLeaveNoSeam) {
    const std::string background = makePicture(400, 240, white);
    Group& both = stage.addGroup({.alpha = 0.5});  // an overlap would show as well as a gap
    both.addImage(background, {.x = 100, .y = 60});
    both.addImage(background, {.x = 300, .y = 60});
    // The joint lies at 200 - offset, mostly between pixel borders. A gap there would darken the
    // grey, and an overlap would raise it to 0.75.
    for (const double offset : {0.1, 33.25, 50.75, 100.0 / 3, 199.6}) {
        both.x = -offset;
        platform.draw();
        for (double x = 0; x < 200; x += 0.5)
            ASSERT_THAT(at(x, 60), Is(Color::grey(0.5))) << offset << ": " << x;
    }
}

TEST_F(Render, PicturesFarBelowTheirSizeAreAveraged) {
    const auto lines = [](int x, int) { return x % 4 == 0 ? white : black; };
    stage.addImage(makePicture(256, 256, lines), {.x = 100, .y = 60, .scale = 0.17});
    platform.draw();
    // Each screen pixel covers about 1 / 0.17 = 5.9 picture pixels. One column in four is white,
    // so the average is 0.25; sampling too few columns would give stripes. The range stays inside
    // the picture, which spans about 89 to 111.
    for (double x = 92; x < 108; x += 0.5) ASSERT_THAT(at(x, 60), Is(Color::grey(0.25))) << x;
}

TEST_F(Render, BoxesHaveRoundSoftCornersAndStrokes) {
    Box& box = addBox({80, 80}, {100, 60}, red, 30);
    box.strokeWidth = 4;
    box.strokeColor = blue;
    stage.add<Line>(Point{0, 5.25}, Point{50, 5.25}, 0.25);
    platform.draw();
    // The stroke straddles the edge at x = 60, reaching from 58 to 62. The point (62, 22) lies
    // inside the square but outside the rounded corner.
    EXPECT_THAT((std::array{at(100, 60), at(63, 60), at(61, 60), at(58.5, 60), at(57, 60), at(62, 22)}),
                ElementsAre(Is(red), Is(red), Is(blue), Is(blue), Is(black), Is(black)));
    // The line fills y 5.125 to 5.375, half of the pixel row from 5 to 5.5.
    EXPECT_THAT(at(25, 5), Is(Color::grey(0.5))) << "a line of half a pixel";

    int soft = 0;
    // The outer edge of the stroke curves slowly through this row, so an antialiased corner leaves
    // several partly covered pixels.
    for (double x = 60; x < 90; x += 0.5) soft += at(x, 19).blue > 0.1 && at(x, 19).blue < 0.9 ? 1 : 0;
    EXPECT_GT(soft, 1);
}

TEST_F(Render, TextIsCentredAndAsLargeAsItMeasures) {
    auto& text = stage.add<Text>("HOME", 40, "Bold");
    text.moveTo(100, 60);
    platform.draw();
    const Rect ink = inked();
    EXPECT_NEAR(text.height(), 48, 1);
    // Ink and measured width differ by the blank space beside the letters, hence the wider
    // tolerance.
    EXPECT_NEAR(ink.width(), text.width(), 7);
    EXPECT_NEAR(ink.centre().x, 100, 2);
    EXPECT_NEAR(ink.centre().y, 60, 2);
}

TEST_F(Render, CorruptPictureCostsOneLine) {
    const std::string file = makePicture(80, 80, red);
    // 50 bytes keep the PNG signature and the header with the size, but not the pixel data, so the
    // failure comes later than for a file that is not a picture at all.
    std::filesystem::resize_file(file, 50);
    addBox({200, 120}, {100, 60}, green);
    stage.addImage(file, {.x = 100, .y = 60});
    platform.draw();
    platform.draw();
    EXPECT_THAT(at(100, 60), Is(green));
    EXPECT_THAT(host.reports[Happening::log], ElementsAre("Cannot load " + file));
}

TEST_F(Render, TexturesStayWithinTheirBudgetAndComeBackWhenNeeded) {
    const std::string original = makePicture(1600, 960, green);
    Image& first = stage.addImage(original);
    platform.draw();
    first.isVisible = false;
    // Every copy has its own path and so counts as another picture. Each is hidden after its draw,
    // leaving its texture free to be dropped when later ones need the room.
    for (int count = 0; count < 14; ++count) {
        const std::string copy = newFile();
        std::filesystem::copy_file(original, copy);
        Image& image = stage.addImage(copy);
        platform.draw();
        image.isVisible = false;
        ASSERT_LE(screen->textureBytes(), sdl::TextureCache::budget);
    }
    first.isVisible = true;
    platform.draw();
    // The first picture must show again, whether or not its texture had to be loaded anew.
    EXPECT_THAT(at(100, 60), Is(green));
}

}  // namespace
}  // namespace mirrowen
