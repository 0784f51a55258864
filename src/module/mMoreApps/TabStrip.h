#pragma once

#include "platform/display/Group.h"

namespace mirrowen::mMoreApps {

/// Tabs of which one is selected: at first, the first.
class TabStrip final : public Group {
public:
    /// Is given the index of a tab, from 0, when that one becomes the selected one.
    using OnChange = std::function<void(std::size_t)>;

    TabStrip(Platform& platform, OnChange onChange) : Group(platform), onChange_(std::move(onChange)) {}

    void addTab(const std::string& normal, const std::string& selected, const Placement& place);

private:
    struct Tab {
        Node& normal;
        Node& selected;
    };

    void showSelection();

    OnChange onChange_;
    std::vector<Tab> radio_;
    std::size_t isOn_ = 0;
};

}  // namespace mirrowen::mMoreApps
