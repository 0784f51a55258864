#pragma once

#include "platform/widget/Button.h"

namespace mirrowen {
class Global;
}

namespace mirrowen::mMoreApps {

/// The way from a host screen to the maker's other apps.
class MoreAppsButton final : public Button {
public:
    explicit MoreAppsButton(Platform& platform);

    /// Goes to that more-apps screen. WinPhone has none, and gets the maker's web site.
    void open(const std::string& screen) const;

    /// If the cache promotes an app, puts a blinking badge beside the button, even beside a hidden one.
    void markIfNew(Global& global) const;
};

}  // namespace mirrowen::mMoreApps
