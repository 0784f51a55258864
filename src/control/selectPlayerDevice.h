#pragma once

#include "control/ControllerScreen.h"
#include "platform/widget/Spinner.h"

namespace mirrowen {

/// Waits for any input, and so learns which device is to have its buttons assigned.
class SelectPlayerDevice final : public ControllerScreen {
public:
    explicit SelectPlayerDevice(Game& game);

private:
    void willShow() override;
    void didHide() override { spinner_.stop(); }

    void onKey(const KeyEvent& event) override { pick(event.device); }
    void onAxis(const AxisEvent& event) override;
    void pick(const Sender& sender);

    Spinner& spinner_;
};

}  // namespace mirrowen
