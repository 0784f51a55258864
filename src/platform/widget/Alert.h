#pragma once

#include <set>
#include <vector>

#include "platform/display/Group.h"

namespace mirrowen {

class Box;

/// A question in front of everything. While it is open it takes every touch, key and stick.
class Alert {
public:
    /// Is given the index of the chosen button, from 0, or nothing if the alert was dismissed.
    using Answer = std::function<void(std::optional<int>)>;

    explicit Alert(Group& layer) : layer_(layer) {}

    /// Dismisses an alert that is still open. The keys start on the last button, the harmless one.
    void show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
              Answer answer = {});
    bool isOpen() const { return static_cast<bool>(dialog_); }

    bool takeKey(const KeyEvent& event);
    bool takeAxis(const AxisEvent& event);

private:
    void addButton(const std::string& label, Point centre);
    void select(int index);
    void close(std::optional<int> choice);

    Group& layer_;
    Handle<Group> dialog_;
    std::vector<Box*> buttons_;
    int selected_ = 0;
    Answer answer_;
    std::set<std::string> keysDown_;
};

}  // namespace mirrowen
