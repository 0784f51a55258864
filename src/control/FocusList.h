#pragma once

#include "control/FocusOptions.h"
#include "control/Presets.h"
#include "platform/display/Node.h"

namespace mirrowen {

/// The targets that the remote moves over, and which of them has the focus: at first none.
class FocusList {
public:
    struct Entry {
        Handle<Node> target;
        FocusOptions::Data data;
    };

    /// `inForce` is the view to keep if the options name none.
    FocusList(const std::vector<Node*>& targets, const FocusOptions& options, FocusView inForce);

    const std::vector<Entry>& entries() const { return entries_; }
    /// Null if there is none, or if it has left the stage.
    const Entry* focused() const;
    bool hasFocus() const { return index_.has_value(); }
    bool isOnStage() const;

    void focusFirst();
    /// To the next target that can be seen that way, round the ends. If there is none, the focus stays.
    void move(Action direction);
    /// The one that takes its place gets the focus, or else the new last one.
    void takeOutFocused();
    /// If the focused target has left the stage, hands the focus to the next that has not, and says so.
    bool passOverGone();

    FocusView typeView;
    FocusChoice typeChoice;

private:
    void search(int low, int high, int step);

    std::vector<Entry> entries_;
    int row_;
    std::optional<int> index_;
};

}  // namespace mirrowen
