/*
 * Runs the control bar: an arrow button that drops down three entries, for home, auto-play and
 * skipping. A finger or the remote's key opens it through toggle(), and an entry first has to
 * claim the visit before its action runs. show() resets the bar for a new stay, and the buttons
 * work only while the bar is unlocked and not in mid-toggle. When the remote opened the menu, the
 * focus moves to these buttons and is given back on closing.
 */
#include "script/class/control.h"

#include "config.h"
#include "control/presetControls.h"
#include "script/class/zubi.h"

namespace mirrowen {
namespace {

// How long it takes after the latest runAutoPlay() until the game plays by itself.
constexpr Ms idleTime = 25s;
constexpr Ms dropTime = 300ms;

}  // namespace

Control::Control(Global& global, Zubi& zubi, PresetControls* presetControls)
    : global_(global),
      zubi_(zubi),
      presetControls_(presetControls),
      bar_(global.platform.stage.addGroup()),
      menu_(bar_.add<Button>("image/btnsh.png")) {
    menu_.moveTo(config::stageSize.width - menu_.width() / 2 - 10, menu_.height() / 2);
    menu_.setScale(global.dxScale, global.dyScale);
    menu_.onRelease = [this] { toggle(); };
    addEntry("image/btnh.png", 0.5, [this] { goHome(); });
    addEntry("image/btnat.png", 0.4, [this] { leaveBy(Ending::autoPlay, onAuto); });
    addEntry("image/btns.png", 0.4, [this] { leaveBy(Ending::skipped, onSkip); });
    menu_.toFront();  // the others come out from behind it
    // `presetControls_` may be null. Then no key is bound, pressStart() is not reached from here,
    // and `hasFocus_` stays false.
    if (presetControls_) presetControls_->addKeyFunction(Action::start, [this] { pressStart(); });
    hide();
}

void Control::addEntry(const std::string& picture, double heightsBelow, Callback onRelease) {
    const Button& above = entries_.empty() ? menu_ : entries_.back().button;
    auto& button = bar_.add<Button>(picture);
    // Measured from the lower edge of the button above. With a height of 60, 0.5 puts the centre
    // 40 below that edge, and 0.4 puts it 34 below.
    button.moveTo(menu_.x, above.contentBounds().bottom + heightsBelow * button.height() + 10);
    button.setScale(global_.dxScale, global_.dyScale);
    button.onRelease = std::move(onRelease);
    // The place at rest is kept, since the animations move `button.y`.
    entries_.push_back({button, button.y});
}

void Control::show() {
    bar_.stopAnimations();
    bar_.place({});
    bar_.isVisible = true;
    for (const Entry& entry : entries_) {
        entry.button.stopAnimations();
        entry.button.alpha = 0;
    }
    // Cleared before setLock(), which reads `toggling_`; if it were still set from a toggle cut
    // short, the bar would stay disabled.
    isShow_ = false;
    toggling_ = false;
    hasFocus_ = false;
    turnArrow();
    setLock(true);
}

void Control::setLock(bool enabled) {
    unlocked_ = enabled;
    refresh();
}

void Control::refresh() {
    // Neither lock undoes the other: when a toggle settles, a bar that claim() has locked
    // meanwhile stays locked.
    const bool enabled = unlocked_ && !toggling_;
    menu_.alpha = toggling_ ? 0.5 : 1;
    menu_.setEnabled(enabled);
    for (const Entry& entry : entries_) entry.button.setEnabled(enabled);
}

void Control::turnArrow() {
    menu_.yScale = isShow_ ? -global_.dyScale : global_.dyScale;
}

void Control::showMenu(const MenuOptions& options) {
    moveEntries(libAnimation::show, options.onComplete);
}

void Control::hideMenu(const MenuOptions& options) {
    // For a close that does not come through toggle(), which flips `isShow_` itself and leaves the
    // arrow and the focus to its timer.
    if (options.formClick) {
        isShow_ = false;
        turnArrow();
        returnFocus();
    }
    moveEntries(libAnimation::hide, options.onComplete);
}

// A touch on the background may close the drop-down while it still moves. So the buttons always start from
// their own places, and what follows hangs on a timer rather than on an animation that may be cut short.
void Control::moveEntries(void (*preset)(Node&, const libAnimation::Options&), const Callback& onComplete) {
    for (const Entry& entry : entries_) {
        entry.button.y = entry.y;
        preset(entry.button, {.name = topAlpha, .time = dropTime});
    }
    if (onComplete) global_.after(bar_, dropTime, onComplete);
}

void Control::toggle() {
    toggling_ = true;
    refresh();
    isShow_ = !isShow_;
    const bool closing = !isShow_;
    // `closing` is copied, because `isShow_` may change before the timer fires.
    const MenuOptions settle{.onComplete = [this, closing] {
        toggling_ = false;
        refresh();
        turnArrow();
        if (closing) returnFocus();
    }};
    if (isShow_) {
        showMenu(settle);
    } else {
        hideMenu(settle);
    }
}

/// The remote's "start" key. Like a finger, it gets nowhere while the bar is disabled.
void Control::pressStart() {
    if (!global_.visit || !menu_.isEnabled()) return;
    toggle();
    if (!isShow_) return;
    std::vector<Node*> buttons{&menu_};
    for (const Entry& entry : entries_) buttons.push_back(&entry.button);
    // Saved before they are replaced, so that returnFocus() can load the mini-game's own controls
    // again.
    presetControls_->saveControls();
    presetControls_->addControls(buttons, {.typeView = FocusView::overlay});
    hasFocus_ = true;
}

void Control::returnFocus() {
    if (!hasFocus_) return;
    dropFocus();  // there may be nothing to go back to yet
    if (global_.visit && global_.visit->isOpen()) presetControls_->loadControls();
}

void Control::dropFocus() {
    hasFocus_ = false;
    if (presetControls_) presetControls_->removeControls();
}

bool Control::claim(Ending ending) {
    // The visit decides the race. A loser returns here having changed nothing, not even the lock.
    if (!global_.visit || !global_.visit->claim(ending)) return false;
    global_.isTouch = true;
    stopAutoPlay();
    setLock(false);
    dropFocus();
    return true;
}

void Control::leaveBy(Ending ending, const Callback& action) {
    // The action waits out the 300 ms in which the menu closes.
    if (claim(ending)) hideMenu({.onComplete = action});
}

void Control::goHome() {
    if (!claim(Ending::home)) return;
    isShow_ = false;
    hideMenu({});

    Vehicle& vehicle = zubi_.getCurrent();
    vehicle.chay();
    vehicle.stopAnimations();
    vehicle.faceLeft();
    // guard() ties the callback to the visit, so closing the visit during the drive cancels the
    // scene change. The vehicle is turned right again because faceLeft() leaves its scale
    // mirrored.
    vehicle.animate(
        {.x = -vehicle.contentWidth(), .time = 1500ms, .onComplete = global_.visit->guard([this, &vehicle] {
             vehicle.faceRight();
             global_.platform.scenes.gotoScene(global_.menuScene());
         })});
}

void Control::runAutoPlay() {
    stopAutoPlay();
    autoTimer = global_.platform.timers.after(bar_, idleTime, [this] {
        // With the focus dropped first, the returnFocus() inside hideMenu() does nothing, so the
        // saved controls are not loaded just as auto-play takes over.
        dropFocus();
        hideMenu({.formClick = true});
        global_.autoPlay();
    });
}

}  // namespace mirrowen
