#pragma once

#include "Game.h"

namespace mirrowen {

/// One switch, for the music. It is heard at once, and saved by the Back button.
class SettingsScreen final : public Scene {
public:
    explicit SettingsScreen(Game& game);

private:
    void didHide() override { removeSelfAfter(100ms); }

    void addHeader();
    void addMusicRow();
    void showSwitch();
    void toggleMusic();
    void goBack();

    Global& global_;
    bool music_;
    Image* on_ = nullptr;
    Image* off_ = nullptr;
};

}  // namespace mirrowen
