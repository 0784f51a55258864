#pragma once

#include "Game.h"
#include "control/FocusOptions.h"
#include "platform/display/Text.h"
#include "script/journey/view.h"
#include "script/lib/libAnimation.h"

namespace mirrowen {

/// What every mini-game has: backgrounds, title, mascot, the locks, and a visit that ends once.
///
/// A design builds its items into `gObj` in its constructor, and overrides `showEff`, `hideEff` and
/// `autoPlay`. It needs no checks of its own for a scene that has been left, or a visit that has been
/// claimed. Without a design this is the bare skeleton, `playMau` (mau: template).
class MiniGame : public Scene {
public:
    explicit MiniGame(const Setup& setup);

protected:
    /// The entrance, with input and bar locked. It ends with `startPlayAfter`.
    virtual void showEff();
    /// The exit of the items. Returns how long the slide waits for it.
    virtual Ms hideEff();
    /// Plays what is left, with input and bar locked, and ends with `leaveAfter`. Returns the time it takes.
    virtual Ms autoPlay();

    // Time. Leaving the scene cancels these.

    TimerHandle after(Ms delay, Callback action) { return global.after(*this, delay, std::move(action)); }
    TimerHandle every(Ms interval, Timers::Tick action, int times = Timers::forever);

    /// Plays a sound, and says how long it lasts.
    Ms say(const Sound& sound) const;
    /// Ends the title with what this visit teaches. A tap that cuts the spoken title short drops `sound`.
    void extendTitle(const std::string& text, const Sound& sound);

    // Taps.

    /// A finger that comes down on the target while input is unlocked stops the spoken title, restarts the
    /// idle timer and runs `reaction`. Clearing the target's `touch` lets touches through to what lies
    /// beneath.
    void onTap(Node& target, Callback reaction);
    /// The same, once: the target has lost its `touch` when `reaction` runs.
    void onFirstTap(Node& target, Callback reaction);

    void lockInput() { global.isTouch = true; }
    /// Does nothing once auto-play, skip or home has the visit.
    void unlockInput();

    /// Ends the entrance after `delay`: the mascot thinks, input and bar unlock, the idle timer starts, and
    /// `then` runs.
    void startPlayAfter(Ms delay, Callback then = {});

    /// On a TV, gives the remote these targets while the visit is open: at once, or after `delay`.
    template <class T>
    void handOver(const std::vector<T*>& targets, const FocusOptions& options, Ms delay = 0ms) {
        handOverNodes({targets.begin(), targets.end()}, options, delay);
    }

    // The end.

    /// The child has solved it: counts, and leaves after `delay`.
    void solve(Ms delay);
    /// The same without leaving. It counts at once, or after `delay`. False if the visit was claimed first.
    bool markSolved(Ms delay = 0ms);
    /// Calls `tranPLay` after `delay`, which it returns.
    Ms leaveAfter(Ms delay);
    /// An exit for `hideEff`: all the items rise and fade. Returns how long that takes.
    Ms liftItemsAway();

    /// For auto-play: `play`s the items one after the other from `start`, giving each `timeOf` it.
    /// Returns when the last one's time is up.
    template <class T, class Play, class TimeOf>
    Ms playInTurn(const std::vector<T*>& items, Play play, TimeOf timeOf, Ms start = 100ms) {
        for (T* item : items) {
            after(start, [item, play] { std::invoke(play, *item); });
            start += std::invoke(timeOf, *item);
        }
        return start;
    }

    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override { removeSelfAfter(10ms); }

    Game& game;
    Global& global;
    Random& random;
    Visit visit;

    Background& curView;
    Background& nexView;  ///< one stage to the right
    Group& obj;           ///< between the backgrounds and the title
    BitmapText& title;
    Vehicle& zubi;
    Group& gObj;    ///< the items
    int count = 0;  ///< taps accepted so far

private:
    friend class PlayManager;

    void handOverNodes(const std::vector<Node*>& targets, const FocusOptions& options, Ms delay);
    void beginAutoPlay();
    void lockBar();
    bool comesFromMenu() const;
    void settleMascot();

    const JourneyPlan& plan_;
    Playback spokenTitle_;
    Sound titleEnding_;
    bool playsItself_ = false;
};

/// The table entry for a design's class, which is built with the setup and then this content.
template <class T, class... Content>
Design design(Content... content) {
    return [=](const Setup& setup) { return std::make_unique<T>(setup, content...); };
}

}  // namespace mirrowen
