#pragma once

#include "control/ControllerScreen.h"
#include "platform/display/Shapes.h"
#include "platform/display/Text.h"

namespace mirrowen {

/// Asks for a key or a push of the stick for each action in turn, and writes them into the record of
/// `userDevice`. One more input after the last leads to the TV menu.
class SetupControls final : public ControllerScreen {
public:
    explicit SetupControls(Game& game);

private:
    struct Row {
        Action action;
        Box& rect;
        Text& value;
    };

    void willShow() override;
    void didShow() override;
    void willHide() override;

    void onKey(const KeyEvent& event) override;
    void onAxis(const AxisEvent& event) override;

    void addRow(Action action, const std::string& label);
    void waitFor(std::size_t row);
    bool isDone() const { return current_ == rows_.size(); }
    bool isUser(const Sender& sender) const { return getEventDevice(sender) == user_.key; }
    void assign(const std::string& input);
    void refuse();
    void leaveIfUnplugged();
    void leave();

    Group& table_;
    Text& heading_;
    Text& message_;
    std::vector<Row> rows_;

    SceneVariables::UserDevice user_;
    PresetPtr record_;
    ControllerPreset before_;  // the record as this visit found it
    std::size_t current_ = 0;
    TimerHandle pause_;
    Subscription watch_;
};

}  // namespace mirrowen
