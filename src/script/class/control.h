#pragma once

#include "platform/widget/Button.h"
#include "script/global.h"
#include "script/lib/libAnimation.h"

namespace mirrowen {

class PresetControls;
class Zubi;

/// The drop-down bar at the top right of every mini-game (home, auto, skip), and the idle timer.
class Control {
public:
    struct MenuOptions {
        bool formClick = false;  ///< `hideMenu` only: also marks the drop-down closed, at once
        Callback onComplete;
    };

    /// `presetControls` is null but on a TV.
    Control(Global& global, Zubi& zubi, PresetControls* presetControls);

    /// What the journey does when the auto or the skip button has claimed the visit.
    Callback onAuto;
    Callback onSkip;

    Group& get() const { return bar_; }

    /// Visible, closed and enabled.
    void show();
    void hide() { bar_.isVisible = false; }
    /// True enables the buttons.
    void setLock(bool enabled = false);

    void showMenu(const MenuOptions& options);
    void hideMenu(const MenuOptions& options);
    bool getMenuStatus() const { return isShow_; }

    /// The remote's focus is on the drop-down, and the mini-game's targets wait for it to close.
    bool hasFocus() const { return hasFocus_; }

    /// Starts the idle timer anew: left alone, a mini-game plays itself.
    void runAutoPlay();
    void stopAutoPlay() { autoTimer.cancel(); }
    TimerHandle autoTimer;

private:
    /// A button of the drop-down, and where it rests.
    struct Entry {
        Button& button;
        double y;
    };

    void addEntry(const std::string& picture, double heightsBelow, Callback onRelease);
    void moveEntries(void (*preset)(Node&, const libAnimation::Options&), const Callback& onComplete);
    void refresh();
    void turnArrow();

    void toggle();
    void pressStart();
    void returnFocus();
    void dropFocus();
    bool claim(Ending ending);
    void leaveBy(Ending ending, const Callback& action);
    void goHome();

    Global& global_;
    Zubi& zubi_;
    PresetControls* presetControls_;
    Group& bar_;
    Button& menu_;
    std::vector<Entry> entries_;  // home, auto, skip
    bool isShow_ = false;
    bool unlocked_ = false;
    bool toggling_ = false;
    bool hasFocus_ = false;
};

}  // namespace mirrowen
