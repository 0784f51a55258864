#include "script/games/hear/Jigsaw.h"

#include <cmath>

#include "script/games/Item.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

/// Which piece is drawn at a point, measured from the frame's centre. Follows art/cards/jigsaw.svg.
int pieceAt(Point point) {
    constexpr Point seams{-1, 5.5};
    constexpr double knobRadius = 14;
    constexpr std::pair<int, Point> knobs[] = {{0, {10, -46}}, {0, {-51, 17}}, {1, {50, 17}}, {2, {10, 54}}};
    for (const auto& [piece, centre] : knobs) {
        if (std::hypot(point.x - centre.x, point.y - centre.y) <= knobRadius) return piece;
    }
    return (point.x > seams.x ? 1 : 0) + (point.y > seams.y ? 2 : 0);
}

class Piece final : public Item {
public:
    /// `index` runs from 0 to 3, row by row.
    Piece(Platform& platform, Global& global, const ColorRow& row, int index, const Node& frame)
        : Item(platform, global, Kind::color, row.name), index(index), frame(frame) {
        addImage("image/vat/ghep" + std::to_string(index + 1) + ".png").setFillColor(row.color);
        place({.scale = 0.68, .alpha = 0});
        // The pictures differ in size, and each is drawn to fit where its own size puts it.
        const double across = contentWidth() - 11;
        const double down = contentHeight() - 15;
        const Point places[] = {{across, 0}, {2 * across, -8}, {across + 4, down}, {2 * across + 4, down}};
        moveTo(places[index].x, places[index].y);
    }

    Ms play() {
        libAnimation::effect(*this);
        after(sound.duration(), [this] { libAnimation::hide(*this); });
        return say();
    }

    Ms getTime() const { return sound.duration() + 500ms; }

private:
    /// The pictures overlap, but a child must hear the colour that lies under its finger.
    bool hitContent(Point point, std::vector<Handle<Node>>& hits) override {
        const Point at = toStage().apply(point);
        const Point centre = frame.contentBounds().centre();
        return pieceAt({at.x - centre.x, at.y - centre.y}) == index && Item::hitContent(point, hits);
    }

    const int index;
    const Node& frame;
};

class Jigsaw final : public MiniGame {
public:
    explicit Jigsaw(const Setup& setup)
        : MiniGame(setup),
          bang(gObj.addImage("image/vat/bang6.png", {.alpha = 0})),
          khung(gObj.addImage("image/vat/khung5.png")),
          voc(gObj.add<Item>(global, Kind::word, random.pick(fruitsOrAnimals(random)))) {
        bang.moveTo(490, 390 - bang.height() / 2);
        khung.place({.x = bang.x, .y = bang.y - 30, .scale = 0.8, .alpha = 0});
        addPicture(voc, Kind::word, voc.name);
        voc.place({.x = khung.x, .y = khung.y, .alpha = 0});
        addPieces();
    }

private:
    void addPieces() {
        std::vector<ColorRow> color = Global::color;
        std::erase_if(color, [](const ColorRow& row) { return row.name == "black"; });
        Group& gArr = gObj.addGroup({.x = bang.x, .y = bang.y - 35});
        for (int index = 0; index < 4; ++index) {
            auto& piece = gArr.add<Piece>(global, random.take(color), index, khung);
            arr.push_back(&piece);
            onFirstTap(piece, [this, &piece] {
                const Ms spoken = piece.play();
                if (++count == 4 && markSolved()) sayWordAfter(spoken + 500ms);
            });
        }
        gArr.centreOnChildren();
    }

    void showEff() override {
        showInTurn({{&bang, topAlpha},
                    {arr[0], leftAlpha},
                    {arr[1], rightAlpha},
                    {arr[3], bottomAlpha},
                    {arr[2], libAnimation::alpha}});
        startPlayAfter(1500ms, [this] {
            khung.alpha = voc.alpha = 1;  // not before the pieces hide them
            handOver(arr, selectOnce(FocusView::zoom2), 200ms);
        });
    }

    Ms hideEff() override { return liftItemsAway(); }

    Ms autoPlay() override { return sayWordAfter(playInTurn(untapped(arr), &Piece::play, &Piece::getTime)); }

    /// Each entrance starts when the one before has ended.
    static void showInTurn(std::vector<std::pair<Node*, libAnimation::Preset>> entrances) {
        if (entrances.empty()) return;
        const auto [node, preset] = entrances.front();
        entrances.erase(entrances.begin());
        libAnimation::show(*node, {.name = preset, .onComplete = [entrances] { showInTurn(entrances); }});
    }

    /// The word ends the scene. Returns `delay`.
    Ms sayWordAfter(Ms delay) {
        after(delay, [this] {
            libAnimation::effect(voc);
            leaveAfter(voc.say() + 300ms);
        });
        return delay;
    }

    Image& bang;   // the board
    Image& khung;  // the frame
    Item& voc;     // the picture, and its word
    std::vector<Piece*> arr;
};

}  // namespace

Design jigsaw() {
    return design<Jigsaw>();
}

}  // namespace mirrowen
