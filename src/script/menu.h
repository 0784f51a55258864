#pragma once

#include "script/JourneyMenu.h"

namespace mirrowen {

/// The menu of phones and tablets.
class Menu final : public JourneyMenu {
public:
    explicit Menu(Game& game);

private:
    void willShow() override;
    void destroy() override { platform.console.log("Destroy menu"); }

    void showNewBadge();

    Button& btConfigure;
    Button& btMoreApps;
};

}  // namespace mirrowen
