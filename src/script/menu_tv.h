#pragma once

#include "script/JourneyMenu.h"

namespace mirrowen {

/// The menu of TV boxes. It has no settings screen: the music is switched here, and plays only here.
class MenuTv final : public JourneyMenu {
public:
    explicit MenuTv(Game& game);

private:
    void willShow() override;
    void willHide() override;
    void onReady() override;
    void onChosen() override;

    void setSound(bool on);
    void configure();

    PresetControls& presetControls;
    Group& gsound;
    Image& soundOn;
    Image& soundOff;
    Button& btConfigure;
    Playback channelMenu;
};

}  // namespace mirrowen
