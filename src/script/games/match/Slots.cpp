/*
 * Builds two mini-games in which three tiles leave a pile on a cloud and fly into square slots.
 * SlotGame pairs each tile with its slot and lists the tiles from the top of the pile down.
 * OrderedSlots draws its squares and arrows as one chain of callbacks, and locks input while a
 * tapped tile speaks. MatchingSlots draws its squares together and leaves input open, so several
 * tiles can be under way at once. In both, the third tap ends the game, while auto play sends the
 * remaining tiles off without counting them.
 */
#include "script/games/match/Slots.h"

#include <algorithm>

#include "platform/display/Shapes.h"
#include "script/games/match/MatchGame.h"

namespace mirrowen {
namespace {

/// A square that draws itself round what it asks for.
class Slot final : public Piece {
public:
    struct Timing {
        std::array<Ms, 4> edges;
        bool contentFirst;  ///< else it grows in once the square is closed
    };

    Slot(Platform& platform, Global& global, Kind kind, const std::string& name, const std::string& path,
         double scale)
        : Piece(platform, global, kind, name) {
        // The corners run round the square in order, so each edge ends where the next begins. The
        // modulo joins the last corner (60, 60) back to the first (60, -60).
        constexpr std::array<Point, 4> corners{{{60, -60}, {-60, -60}, {-60, 60}, {60, 60}}};
        for (std::size_t i = 0; i < 4; ++i) {
            auto& edge = add<Line>(corners[i], corners[(i + 1) % 4], 2);
            edge.setFillColor(Color::rgb(0x8f5532));
            edge.anchorX = 0;  // it grows from its corner
            edge.moveTo(corners[i].x, corners[i].y);
            edge.xScale = 0.01;
            edge.alpha = 0;
            arr[i] = &edge;
        }
        obj = &addImage(path, {.scale = scale, .alpha = 0});
        // Only the picture answers, not the square round it. While input is locked the handler
        // still returns true, but nothing is said.
        obj->touch = [this](const Touch& event) {
            if (event.phase == TouchPhase::began && !this->global.isTouch) sayAlone();
            return true;
        };
    }

    /// Draws the square edge by edge, and shows the content.
    void eff(const Timing& timing, const Callback& onComplete = {}) {
        if (timing.contentFirst) growIn();
        drawFrom(0, timing, [=, this] {
            if (!timing.contentFirst) growIn({}, 500ms);
            if (onComplete) onComplete();
        });
    }

private:
    // The end of each edge starts the next, and the call with edge 4 ends the chain. The lambda
    // copies `timing` and `onClosed`, because it runs after the references passed in here may have
    // ended.
    void drawFrom(std::size_t edge, const Timing& timing, const Callback& onClosed) {
        if (edge == arr.size()) return onClosed();
        const auto drawNext = [=, this] { drawFrom(edge + 1, timing, onClosed); };
        arr[edge]->alpha = 1;
        arr[edge]->animate({.xScale = 1, .time = timing.edges[edge], .onComplete = drawNext});
    }

    /// Cuts short whatever another slot is saying.
    void sayAlone() {
        platform().audio.stopChannel(Audio::fixedChannel);
        platform().audio.play(sound, {.channel = Audio::fixedChannel});
        pulse();
    }

    std::array<Line*, 4> arr{};  // the edges
};

// The edges take 250 + 230 + 200 + 150 = 830 ms, and the content grows in along with the first.
constexpr Slot::Timing ordered{{250ms, 230ms, 200ms, 150ms}, true};
// The square closes after 580 ms, and only then does the content start its 500 ms of growth.
constexpr Slot::Timing matching{{200ms, 160ms, 120ms, 100ms}, false};

class Tile final : public Piece {
public:
    using Piece::Piece;

    /// Says its name, and then flies into its slot.
    Ms take(const Callback& onArrival = {}) {
        // The time returned covers the name alone: the flight starts when the name ends and takes
        // 300 ms more, which callers must allow for. The slot's position is used as it stands, so
        // the tile's parent and the slots' group must share an origin.
        after(sound.duration(), [this, onArrival] {
            animate({.x = slot->x, .y = slot->y, .time = 300ms, .onComplete = onArrival});
        });
        return announce();
    }

    Slot* slot = nullptr;
};

/// Three slots on a board, and their tiles in a pile on a cloud (may).
class SlotGame : public MatchGame {
public:
    using MatchGame::MatchGame;

protected:
    /// Adds the next slot, and returns its tile, still blank, at the bottom of the pile.
    Tile& addPair(Kind kind, const std::string& name, const std::string& content, double contentScale) {
        auto& slot = slots.add<Slot>(global, kind, name, content, contentScale);
        // This reads the count before the new tile joins the list, so the three slots get x = 150,
        // 400 and 650.
        slot.moveTo(150 + 250 * static_cast<double>(tiles.size()), 150);
        auto& tile = pile.add<Tile>(global, kind, name);
        tile.toBack();
        tile.slot = &slot;
        return *tiles.emplace_back(&tile);
    }

    // Call this once the tile has its pictures, for it measures the width. At width 100 and scale
    // 0.8, y is 410 - 40 = 370.
    static void stack(Tile& tile, double scale) {
        tile.place({.x = 430, .y = 410 - tile.width() * scale / 2, .scale = scale, .alpha = 0});
    }

    void showPile() {
        cloud.rise();
        for (Tile* tile : tiles) libAnimation::show(*tile, {.name = topAlpha});
    }

    static constexpr Placement cloudPlace{.x = 430, .y = 430, .scale = 0.8, .alpha = 0};

    // Members are built in this order, so the board joins `gObj` first, then the slots, the pile
    // and the cloud's pictures. Reordering them changes what is added over what.
    Image& bang = addHangingBoard();
    Group& slots = gObj.addGroup();
    Group& pile = gObj.addGroup();
    const Cloud cloud{&gObj.addImage("image/vat/may2_1.png", cloudPlace),
                      &gObj.addImage("image/vat/may2_2.png", cloudPlace)};
    std::vector<Tile*> tiles;
};

class OrderedSlots final : public SlotGame {
public:
    OrderedSlots(const Setup& setup, Kind kind) : SlotGame(setup) {
        const bool numbers = kind == Kind::number;
        // The highest starts still leave room for three: 8 ends at index 10, and 23 at index 25.
        const int first = numbers ? random.between(1, 8) : random.between(0, 23);
        for (int i = first; i < first + 3; ++i) {
            const std::string& name = (numbers ? Global::number : Global::alphabet)[i];
            Tile& tile = addPair(kind, name, picturePath(kind, name), 0.4);
            tile.slot->obj->setFillColor(Color::grey(0.8, 0.2));
            tile.addImage("image/vat/khung2.png");
            tile.obj = &addPicture(tile, kind, name, {.scale = 0.5});
            stack(tile, 0.8);
            onFirstTap(tile, [this, &tile] { tapped(tile); });
        }
        for (const double x : {275, 525})
            arrow.push_back(&slots.addImage("image/vat/arrow1.png", {.x = x, .y = 150, .alpha = 0}));
    }

private:
    // The count rises at once, but the tile arrives only after its name and flight, so
    // `offerTopTile` then finds the next tile at `tiles[count]`. After the third it finds 3 and
    // offers nothing. Half of the 600 ms goes to the last flight.
    void tapped(Tile& tile) {
        lockInput();
        const Ms spoken = tile.take([this] { offerTopTile(); });
        after(spoken, [this] { unlockInput(); });
        if (++count == 3 && markSolved()) finishAfter(spoken + 600ms);
    }

    void offerTopTile(Ms delay = 0ms) {
        if (count < 3) handOver(std::vector{tiles[count]}, selectOnce(FocusView::zoom2), delay);
    }

    Ms finishAfter(Ms delay) {
        after(delay, [this] { cloud.sink(); });
        return leaveAfter(readOut(tiles, delay + 100ms) + 300ms);
    }

    // Square 0, arrow 0, square 1, arrow 1, square 2: there is no arrow after the last square, so
    // the pile follows instead.
    void drawSlot(std::size_t i) {
        tiles[i]->slot->eff(ordered, [this, i] {
            if (i == arrow.size()) return showPile();
            libAnimation::show(*arrow[i], {.name = leftAlpha, .onComplete = [this, i] { drawSlot(i + 1); }});
        });
    }

    void showEff() override {
        const auto begin = [this] { after(10ms, [this] { drawSlot(0); }); };
        libAnimation::show(bang, {.name = topAlpha, .onComplete = begin});
        // Play opens by its own clock, not at the end of the chain. The squares alone take 3 x 830
        // = 2490 ms, so slower edges or arrows need a longer delay here.
        startPlayAfter(3500ms, [this] { offerTopTile(200ms); });
    }

    Ms hideEff() override { return liftItemsAway(); }

    Ms autoPlay() override {
        const auto play = [](Tile& tile) { tile.take(); };
        return finishAfter(nameInTurn(untapped(tiles), play, 500ms) + 300ms);
    }

    std::vector<Image*> arrow;
};

class MatchingSlots final : public SlotGame {
public:
    MatchingSlots(const Setup& setup, Kind kind) : SlotGame(setup), kind(kind) {
        Names choice = kind == Kind::color ? Global::colorNames() : oneToNine();
        std::erase(choice, "black");
        for (const std::string& name : random.sample(choice, 3)) {
            Tile& tile = kind == Kind::color ? addColor(name) : addNumber(name);
            stack(tile, 0.85);
            onFirstTap(tile, [this, &tile] {
                const Ms spoken = take(tile);
                // The cloud sinks and the scene leaves at the same moment, 600 ms after the third
                // name, which is 300 ms after that tile has landed.
                if (++count < 3) return;
                after(spoken + 600ms, [this] { cloud.sink(); });
                solve(spoken + 600ms);
            });
        }
        // `MiniGame` adds `gObj` after the title, which would otherwise lie behind the board.
        if (kind == Kind::number) title.toFront();
    }

private:
    Tile& addColor(const std::string& name) {
        Tile& tile = addPair(kind, name, "image/vat/color3.png", 1);
        tile.addImage("image/vat/khung4.png");
        tile.obj = &tile.addImage("image/vat/color3.png", {.x = -2, .y = -2});
        for (Node* dab : {tile.obj, tile.slot->obj}) dab->setFillColor(Global::colorNamed(name).color);
        return tile;
    }

    // For "3" the slot shows dot3.png and the tile num3.png. `obj` stays the tile itself, so the
    // whole tile pulses, where a colour tile pulses only its dab.
    Tile& addNumber(const std::string& name) {
        Tile& tile = addPair(kind, name, "image/vat/dot" + name + ".png", 0.8);
        tile.addImage("image/vat/num" + name + ".png");
        return tile;
    }

    Ms take(Tile& tile) {
        gObj.insert(tile);  // in front of everything
        return tile.take();
    }

    void drawSlots() {
        for (Tile* tile : tiles) tile->slot->eff(matching);
        // The pile starts to show 80 ms before the squares close.
        after(500ms, [this] { showPile(); });
    }

    void showEff() override {
        libAnimation::show(bang, {.name = topAlpha, .onComplete = [this] { drawSlots(); }});
        startPlayAfter(1000ms, [this] { handOver(tiles, selectOnce(FocusView::zoom2), 200ms); });
    }

    Ms hideEff() override { return kind == Kind::color ? liftItemsAway() : SlotGame::hideEff(); }

    Ms autoPlay() override {
        std::vector<Tile*> bottomUp = untapped(tiles);
        // The lowest tile goes first: `take` lifts it out of the pile to the front, so it is not
        // hidden by the tiles above it.
        std::ranges::reverse(bottomUp);
        return leaveAfter(nameInTurn(bottomUp, [this](Tile& tile) { take(tile); }));
    }

    const Kind kind;
};

}  // namespace

Design orderedSlots(Kind kind) {
    return design<OrderedSlots>(kind);
}

Design matchingSlots(Kind kind) {
    return design<MatchingSlots>(kind);
}

}  // namespace mirrowen
