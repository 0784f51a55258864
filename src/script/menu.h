#pragma once

#include "module/mMoreApps/MoreAppsButton.h"
#include "script/JourneyMenu.h"

namespace mirrowen {

/// The menu of phones and tablets.
class Menu final : public JourneyMenu {
public:
    explicit Menu(Game& game);

private:
    void willShow() override;
    void destroy() override { platform.console.log("Destroy menu"); }

    Button& btConfigure;
    mMoreApps::MoreAppsButton& btMoreApps;
};

}  // namespace mirrowen
