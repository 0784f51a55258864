/*
 * Lets a remote, controller or keyboard move a focus over the targets of a screen and press them.
 * Input is matched to the sender's preset; a direction moves the focus in `list_` and redraws the
 * effects, and "fire" activates the focused target shortly afterwards. Input from a device without
 * a preset opens the set-up screen instead. `list_` is the list in force, while `snapshot_` is a
 * copy that `loadControls` can bring back, for instance after another list has been in use.
 */
#include "control/presetControls.h"

#include <algorithm>
#include <cmath>

#include "control/FocusTarget.h"
#include "script/global.h"

namespace mirrowen {
namespace {

bool isRelease(const KeyEvent& event) {
    return event.phase == KeyPhase::up;
}

bool isPush(const AxisEvent& event) {
    return std::abs(event.value) > stickThreshold;
}

}  // namespace

void PresetControls::KeyFunction::removeKeyFunction() const {
    keys.cancel();
    axes.cancel();
}

PresetControls::PresetControls(Global& global)
    : PresetTable(global.platform.system, global.platform.console),
      global_(global),
      platform_(global.platform),
      effects_(platform_) {
    // Looks on every frame whether the focused target has left the stage, since nothing else
    // reports that to the list.
    platform_.frames.add(*this, [this] {
        if (list_ && list_->passOverGone()) redraw();
        return false;
    });
    startListener();
}

void PresetControls::addControls(const std::vector<Node*>& targets, const FocusOptions& options) {
    platform_.console.log("- ADD CONTROLS");
    // A load still waiting would replace the new list with the snapshot.
    loading_.cancel();
    list_.emplace(targets, options, typeView_);
    // Remembered for later lists whose options name no view.
    typeView_ = list_->typeView;
    // Until this runs the new list has no focus, so `answer` ignores moves and "fire". It looks at
    // `list_` again because the list may have been removed in the meantime.
    after(1ms, [this] {
        if (list_) list_->focusFirst();
        redraw();
    });
}

void PresetControls::removeControls() {
    platform_.console.log("--- REMOVE CONTROLS ---");
    loading_.cancel();
    // The effects are undone first, because that needs the list's entries.
    if (list_) effects_.remove(*list_);
    list_.reset();
}

void PresetControls::saveControls() {
    platform_.console.log("--- SAVE CONTROLS ---");
    // Takes the effect off the focused target; the list itself stays in force. The copy includes
    // the focus, so a later load returns to the same target.
    clear();
    if (list_) snapshot_ = list_;
}

void PresetControls::saveControls(const std::vector<Node*>& targets, const FocusOptions& options) {
    // Prepares a list for `loadControls` without touching the one in force. It has no focus yet,
    // so loading it starts at the first target.
    snapshot_ = FocusList(targets, options, snapshot_ ? snapshot_->typeView : typeView_);
}

void PresetControls::loadControls() {
    platform_.console.log("--- LOAD CONTROLS ---");
    loading_.cancel();
    // Held in `loading_` so that adding or removing controls can call it off.
    loading_ = after(2ms, [this] {
        clear();
        if (!snapshot_ || !snapshot_->isOnStage()) return;
        list_ = snapshot_;
        typeView_ = list_->typeView;
        if (!list_->hasFocus()) list_->focusFirst();
        after(1ms, [this] { redraw(); });
    });
}

const Node* PresetControls::focused() const {
    const FocusList::Entry* entry = list_ ? list_->focused() : nullptr;
    return entry ? entry->target.get() : nullptr;
}

// Works without a focus list. The caller gets both subscriptions and ends them with
// `removeKeyFunction`.
PresetControls::KeyFunction PresetControls::addKeyFunction(Action action, const Callback& function) {
    const auto offer = [this, action, function](const Sender& sender, const std::string& input) {
        const ControllerPreset* record = global_.isTouch ? nullptr : recordOrSetUp(sender);
        if (record && record->binds(action, input)) after(1ms, function);
    };
    const auto onKey = [offer](const KeyEvent& event) {
        if (isRelease(event)) offer(event.device, event.name);
        return false;
    };
    const auto onAxis = [offer](const AxisEvent& event) {
        if (isPush(event)) offer(event.device, directionOf(event));
        return false;
    };
    return {action, function, platform_.input.keys.add(*this, onKey),
            platform_.input.axes.add(*this, onAxis)};
}

void PresetControls::startListener() {
    // Guards against listening twice, which would move the focus two steps for one key.
    if (keys_.isActive()) return;
    platform_.console.log("- Start Control Listener");
    keys_ = platform_.input.keys.add(*this, [this](const KeyEvent& event) {
        if (isRelease(event) && !isLocked()) answer(event.device, event.name);
        return false;
    });
    axes_ = platform_.input.axes.add(*this, [this](const AxisEvent& event) {
        // The timer serves as a flag: for 300 ms after a move, further stick events are ignored.
        // Only moves start it, because `answer` returns false for "fire".
        if (!isPush(event) || stickPause_.isActive() || isLocked()) return false;
        // One push of a stick is many events.
        if (answer(event.device, directionOf(event))) stickPause_ = after(300ms, [] {});
        return false;
    });
}

void PresetControls::stopListener() {
    keys_.cancel();
    axes_.cancel();
}

void PresetControls::chooseDevice(const Sender& sender) {
    const std::string key = getEventDevice(sender);
    const std::string name = getNiceDeviceName(sender);
    // A device without a preset gets an empty one, so that there is a record to assign buttons to.
    // A known device keeps its own.
    if (!recordOf(sender))
        variables.controls[key] = {name, std::make_shared<ControllerPreset>(ControllerPreset{name})};
    variables.userDevice = {key,
                            std::ranges::count(platform_.input.devices, key, &InputDevice::descriptor) > 0};
}

bool PresetControls::isLocked() const {
    if (global_.isTouch)
        platform_.console.log("-------------------- LOCK SCENE ------------------------------");
    return global_.isTouch;
}

/// A controller that was plugged in during play is looked up here, at its first input.
const ControllerPreset* PresetControls::recordOf(const Sender& sender) {
    const std::string key = getEventDevice(sender);
    const bool isPluggable = sender && !sender->descriptor.empty();
    const auto known = variables.controls.find(key);
    // A pluggable device must also have the stored display name. If "Gamepad 1" is now another
    // kind of pad, the old record is passed over and the preset is looked up again.
    if (known != variables.controls.end() &&
        (!isPluggable || known->second.displayName == sender->displayName)) {
        return known->second.preset.get();
    }
    const PresetPtr preset = isPluggable ? presetForDevice(*sender) : nullptr;
    if (preset) variables.controls[key] = {sender->displayName, preset};
    return preset.get();
}

const ControllerPreset* PresetControls::recordOrSetUp(const Sender& sender) {
    if (const ControllerPreset* record = recordOf(sender)) return record;
    // The controller screens are busy with one device, and a second has to wait for its turn.
    if (variables.userDevice || !keys_.isActive()) return nullptr;
    // Sets `userDevice` at once, so more input before the scene changes can't start the set-up a
    // second time.
    chooseDevice(sender);
    after(1ms, [this] {
        stopListener();
        platform_.scenes.gotoScene("control.setupControls", Effect::slideDown, setupSlideTime);
    });
    return nullptr;
}

/// Says whether the input was a move.
bool PresetControls::answer(const Sender& sender, const std::string& input) {
    // Comes before the check of the list, so an unknown device reaches the set-up even on a screen
    // without targets.
    const ControllerPreset* record = recordOrSetUp(sender);
    if (!record || !list_ || !list_->hasFocus()) return false;
    if (record->binds(Action::fire, input)) {
        after(1ms, [this] { fire(); });
        return false;
    }
    for (const Action direction : {Action::left, Action::right, Action::up, Action::down}) {
        if (!record->binds(direction, input)) continue;
        // Counts as a move even if there was no other target to go to.
        list_->move(direction);
        redraw();
        return true;
    }
    return false;
}

void PresetControls::fire() {
    // Under a lock that has come since the release, the target would be used up without having answered.
    if (!focused() || isLocked()) return;
    Node& target = *list_->focused()->target;
    // Puts back the target's scale or alpha before its handler runs, so the handler doesn't start
    // from the middle of a pulse.
    effects_.stopPulse(target);
    activate(target);

    // The target may have taken the list back, or handed over another, which has no focus yet.
    if (!list_ || !list_->hasFocus()) return;
    if (list_->typeChoice == FocusChoice::selectOnce) {
        // The effect must come off while the target is still in the list; once it is taken out, no
        // redraw would reach it.
        clear();
        list_->takeOutFocused();
    }
    redraw();
}

void PresetControls::clear() {
    if (list_) effects_.clear(*list_);
}

void PresetControls::redraw() {
    if (list_) effects_.redraw(*list_);
}

/// Outside the timer registry: a screen that is left does not cancel these.
TimerHandle PresetControls::after(Ms delay, Callback action) {
    return platform_.timers.after(*this, delay, std::move(action));
}

}  // namespace mirrowen
