#pragma once

#include "platform/display/Group.h"

namespace mirrowen {

/// A picture that can be pressed. Disabled, it does nothing, but still covers what lies beneath.
class Button : public Group {
public:
    /// `overPath` is shown while it is held down; left out, the look stays the same.
    Button(Platform& platform, const std::string& path, const std::string& overPath = "");

    Callback onPress;
    /// The finger that pressed it has lifted on it.
    Callback onRelease;

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool takesTouches() const override { return enabled_; }

private:
    void follow(const Touch& event);
    void showPressed(bool pressed);

    Image& normal_;
    Image* over_ = nullptr;
    bool enabled_ = true;
    std::optional<int> finger_;
};

}  // namespace mirrowen
