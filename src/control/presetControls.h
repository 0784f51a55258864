#pragma once

#include "control/FocusEffects.h"
#include "control/SceneVariables.h"
#include "platform/base/Listeners.h"
#include "platform/motion/Timers.h"

namespace mirrowen {

class Global;

/// Every change to and from the controller screens is a slide this long.
inline constexpr Ms setupSlideTime = 600ms;

/// The focus layer: lets a remote or a game controller play screens that were built for touch.
///
/// Keys act when they are released, sticks when they are pushed far, and neither while `global.isTouch`.
/// A device that has no preset is sent to the button-assignment screen instead.
class PresetControls : public Owner, public PresetTable {
public:
    /// A function bound to an action. Dropping this does not end the binding.
    struct KeyFunction {
        Action key;
        Callback func;
        Subscription keys;
        Subscription axes;

        void removeKeyFunction() const;
    };

    explicit PresetControls(Global& global);

    /// The remote moves over these from now on, starting on the first.
    void addControls(const std::vector<Node*>& targets, const FocusOptions& options = {});
    void removeControls();

    /// Takes the effect off, and keeps the list, if there is one, for `loadControls`.
    void saveControls();
    /// Keeps these instead, and leaves the focus where it is.
    void saveControls(const std::vector<Node*>& targets, const FocusOptions& options);
    /// Brings back what was kept, unless its targets have left the stage or newer word comes first.
    void loadControls();

    const Node* focused() const;

    /// It works with or without a list, and whether the listeners are on or off.
    KeyFunction addKeyFunction(Action action, const Callback& function);

    void startListener();
    void stopListener();

    /// Makes this the device whose buttons are to be assigned, with an empty record if it has none.
    void chooseDevice(const Sender& sender);

    SceneVariables variables;

private:
    bool isLocked() const;
    const ControllerPreset* recordOf(const Sender& sender);
    const ControllerPreset* recordOrSetUp(const Sender& sender);

    bool answer(const Sender& sender, const std::string& input);
    void fire();
    void clear();
    void redraw();
    TimerHandle after(Ms delay, Callback action);

    Global& global_;
    Platform& platform_;
    FocusEffects effects_;
    std::optional<FocusList> list_;
    std::optional<FocusList> snapshot_;
    FocusView typeView_ = FocusView::cursor;
    Subscription keys_;
    Subscription axes_;
    TimerHandle stickPause_;
    TimerHandle loading_;
};

}  // namespace mirrowen
