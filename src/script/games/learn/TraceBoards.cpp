/*
 * Builds two games around one glyph on a chalkboard: it is drawn stroke by stroke, named, and
 * followed by something that shows its use. The shared base sets up the board, the trace and the
 * glyph's sound, fades the board in before the glyph, and offers the glyph for tapping. A tap and
 * the automatic play both end up in `demonstrate`, whose callback starts the subclass's second
 * half: counting pictures or bringing in a word. From there the steps are chained by callbacks and
 * timers, so the scene leaves only when the last link asks for it.
 */
#include "script/games/learn/TraceBoards.h"

#include "script/games/Item.h"
#include "script/games/learn/Block.h"
#include "script/journey/MiniGame.h"
#include "trace/classTrace.h"

namespace mirrowen {
namespace {

class TraceBoard : public MiniGame {
protected:
    // Members are initialised in the order of their declaration, so `trace` must stay declared
    // before `glyph`, which reads its name.
    TraceBoard(const Setup& setup, Kind kind, PoolName pool, double aboveMiddle)
        : MiniGame(setup),
          bang(gObj.addImage("image/vat/bang1.png", {.x = 500, .alpha = 0})),
          trace(addTrace((global.*pool).drawOne())),
          glyph(global.loadSound(soundFolder(kind), trace.name)) {
        // The lower edge rests at 400 whatever the picture's height: 300 high gives a centre at
        // 250.
        bang.y = 400 - bang.height() / 2;
        trace.place({.x = bang.x, .y = bang.y - aboveMiddle, .alpha = 0});
    }

    Ms sayGlyph() {
        libAnimation::effect(trace);
        return say(glyph);
    }

    /// Traces the glyph, leaves only its dots, and says it. `then` follows `pause` after that.
    void demonstrate(Ms pause, Callback then) {
        trace.autoTrace([this, pause, then = std::move(then)] {
            libAnimation::hide(trace.stroke);
            libAnimation::hide(trace.muiten);
            // With a name of 800ms and a pause of 200ms, `then` runs 1000ms after the last stroke.
            after(sayGlyph() + pause, then);
        });
    }

    /// The glyph's x with its left edge on the board's.
    double flushLeft() const { return bang.x - bang.width() / 2 + trace.width() / 2; }

    Image& bang;  // the board
    Trace& trace;
    const Sound glyph;

private:
    Trace& addTrace(const std::string& key) {
        Trace* added = game.classTrace->newTrace(gObj, key);
        // Without the stroke table there is still a glyph to tap and to hear.
        static constexpr Color chalk;
        return added ? *added : gObj.add<Trace>(global, key, StrokePoints{}, chalk);
    }

    void showEff() override {
        libAnimation::show(bang, {.name = topAlpha, .onComplete = [this] { libAnimation::show(trace); }});
        startPlayAfter(500ms, [this] { handOver(std::vector{&trace}, selectOnce(FocusView::none), 200ms); });
    }

    Ms hideEff() override {
        liftItemsAway();
        return 600ms;
    }
};

/// One of the pictures that show how many a number is.
class CountedPicture final : public Item {
public:
    CountedPicture(Platform& platform, Global& global, int number, const std::string& word)
        : Item(platform, global, Kind::number, std::to_string(number)) {
        addPicture(*this, Kind::word, word);
        alpha = 0;
    }

    void show() {
        libAnimation::show(*this, {.name = fromBig});
        say();
    }

    Ms getTime() const { return sound.duration(); }
};

class NumberTrace final : public TraceBoard {
public:
    explicit NumberTrace(const Setup& setup) : TraceBoard(setup, Kind::number, &Global::play2_5, 10) {
        const std::string& letter = random.pick(Global::alphabet);
        const std::string& word = random.pick(Global::vocabulary.at(letter));
        Group& gNum = gObj.addGroup({.x = 615, .y = 225, .scale = 0.55});
        // A trace named "3" gets the pictures 1, 2 and 3, all of the same word. A name that does
        // not start with a number makes `stoi` throw.
        for (int number = 1; number <= std::stoi(trace.name); ++number)
            arrvoc.push_back(&gNum.add<CountedPicture>(global, number, word));
        layOutInThrees(gNum, {5, 5});
        onFirstTap(trace, [this] {
            if (markSolved()) teach();
        });
    }

private:
    Ms autoPlay() override {
        // Without this, a tap during the automatic play could start the lesson a second time.
        trace.touch = nullptr;
        return teach();
    }

    /// Returns when the tracing starts.
    Ms teach() {
        const Ms spoken = sayGlyph();
        after(spoken, [this] { demonstrate(200ms, [this] { makeRoom(); }); });
        return spoken;
    }

    void makeRoom() {
        // Counting waits for the slide to end, so that the glyph has moved aside before the first
        // picture appears.
        trace.animate({.x = flushLeft() + 10, .time = 500ms, .onComplete = [this] { countPictures(); }});
    }

    void countPictures() {
        // Each picture's turn lasts as long as its own number takes to say, and the total tells
        // when to repeat the glyph.
        const Ms counted = playInTurn(arrvoc, &CountedPicture::show, &CountedPicture::getTime);
        after(counted, [this] { leaveAfter(sayGlyph() + 300ms); });
    }

    std::vector<CountedPicture*> arrvoc;
};

class LetterTrace final : public TraceBoard {
public:
    explicit LetterTrace(const Setup& setup)
        : TraceBoard(setup, Kind::letter, &Global::play2_6, 18),
          image(gObj.add<Item>(global, Kind::word, Global::vocabulary.at(trace.name).front())),
          forWord(global.loadSound("other/", "for")) {
        // The arrow stays hidden until the lesson starts; both ways into the lesson show it first.
        trace.muiten.alpha = 0;
        addPicture(image, Kind::word, image.name);
        image.place({.x = trace.x, .y = trace.y + trace.height() / 2 - 50 - image.width() / 2, .alpha = 0});
        // A tap names the letter before the tracing and puts `forWord` before the word. The
        // automatic play does neither.
        onFirstTap(trace, [this] {
            if (markSolved()) after(sayGlyph(), [this] { teach(); });
        });
    }

private:
    Ms autoPlay() override {
        trace.touch = nullptr;
        libAnimation::show(trace.muiten);
        demonstrate(500ms, [this] { showWord(); });
        return trace.duration();
    }

    void teach() {
        libAnimation::show(trace.muiten);
        demonstrate(300ms, [this] { after(say(forWord) + 100ms, [this] { showWord(); }); });
    }

    void showWord() {
        // The capture calls `say` at once, so the word sounds while the picture is still sliding.
        // `leaveAfter` counts from the arrival: a word of 900ms gives 1400ms from there, or about
        // 1700ms from its start.
        const auto arrive = [this, spoken = image.say()] {
            libAnimation::effect(image);
            leaveAfter(spoken + 500ms);
        };
        trace.animate({.x = flushLeft(), .time = 300ms});
        // The word overlaps the glyph by 50. With `flushLeft()` at 300, a glyph 200 wide and an
        // image 160 wide, the centre lands at 430, so the image starts at 350 and the glyph ends
        // at 400.
        image.animate({.x = flushLeft() + trace.width() / 2 + image.width() / 2 - 50,
                       .alpha = 1,
                       .time = 300ms,
                       .onComplete = arrive});
    }

    Item& image;  // the word
    const Sound forWord;
};

}  // namespace

Design numberTrace() {
    return design<NumberTrace>();
}

Design letterTrace() {
    return design<LetterTrace>();
}

}  // namespace mirrowen
