/*
 * Lays two pictures per tab in one place and a button, stretched to the size of the normal one,
 * over them; a release moves the selection and reports it.
 */
#include "module/mMoreApps/TabStrip.h"

#include "platform/display/Image.h"
#include "platform/widget/Button.h"

namespace mirrowen::mMoreApps {

void TabStrip::addTab(const std::string& normal, const std::string& selected, const Placement& place) {
    const Tab tab{addImage(normal, place), addImage(selected, place)};
    auto& btRadio = add<Button>("module/mMoreApps/bt_empty.png");
    btRadio.place(place);
    btRadio.setScale(tab.normal.width() / btRadio.width(), tab.normal.height() / btRadio.height());
    btRadio.onRelease = [this, index = radio_.size()] {
        // The exchange stores the new index and yields the old one, so releasing the selected tab
        // ends here without a report.
        if (std::exchange(isOn_, index) == index) return;
        showSelection();
        onChange_(index);
    };
    radio_.push_back(tab);
    showSelection();
}

void TabStrip::showSelection() {
    for (std::size_t i = 0; i < radio_.size(); ++i) {
        radio_[i].selected.isVisible = i == isOn_;
        radio_[i].normal.isVisible = i != isOn_;
    }
}

}  // namespace mirrowen::mMoreApps
