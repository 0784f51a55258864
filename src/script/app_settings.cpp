/*
 * Builds a settings page with one row that switches the menu music. The constructor copies the
 * shared setting into `music_`; a tap flips that copy, swaps the two switch pictures and starts or
 * stops the music. The shared `isMusic` is changed only on the way out, in goBack().
 */
#include "script/app_settings.h"

#include "config.h"
#include "platform/display/Shapes.h"
#include "platform/display/Text.h"
#include "script/localData.h"

namespace mirrowen {
namespace {

constexpr double stageWidth = config::stageSize.width;

}  // namespace

SettingsScreen::SettingsScreen(Game& game)
    : Scene(game.platform), global_(game.global), music_(global_.isMusic) {
    // Turned over, the picture's dark band is the header.
    view.addImage("module/mMoreApps/bg.png", config::centred).rotation = 180;
    addHeader();
    addMusicRow();
    // Needs the two pictures that addMusicRow() has just made; until then their pointers are null.
    showSwitch();
}

void SettingsScreen::addHeader() {
    Image& icon = view.addImage("image/_Icon.png", {.scale = 0.46});
    icon.moveTo(icon.contentWidth() / 2, icon.contentHeight() * 0.51);

    auto& heading = view.add<Text>("Mirrowen Settings", 36, "GosmickSansBold.ttf");
    heading.anchorX = 0;
    heading.moveTo(icon.contentBounds().right + 0.05 * heading.width(), icon.y);

    auto& back = view.add<Button>("module/mMoreApps/bt_back.png", "module/mMoreApps/bt_backOver.png");
    back.moveTo(stageWidth - 1 - back.width() / 2, icon.y);
    back.onRelease = [this] { goBack(); };
}

void SettingsScreen::addMusicRow() {
    Group& row = view.addGroup();
    auto& label = row.add<Text>("Background music", 24);
    label.setFillColor(Color::grey(0));
    label.moveTo(123, 100);

    auto& description = row.add<Text>("On / Off background music for app.", 18);
    description.setFillColor(Color::grey(0.4));
    description.anchorX = 0;
    description.moveTo(23, label.y + description.height() + 5);

    // Both pictures lie in the same spot, and showSwitch() leaves one of them visible.
    const auto addSwitch = [&](const std::string& picture) {
        Image& image = row.addImage(picture, {.x = stageWidth - 25, .y = label.y, .scale = 0.1});
        image.anchorX = 1;
        image.anchorY = 0;
        return &image;
    };
    off_ = addSwitch("image/no.png");
    off_->setFillColor(Color::grey(0.5));
    on_ = addSwitch("image/yes.png");

    row.add<Line>(Point{25, description.y + 25}, Point{stageWidth - 25, description.y + 25});
    // The whole row is the switch, not just the picture. It acts when the finger lifts, so one
    // press flips it once.
    row.touch = [this](const Touch& event) {
        if (event.phase == TouchPhase::ended) toggleMusic();
        return true;
    };
}

void SettingsScreen::showSwitch() {
    on_->isVisible = music_;
    off_->isVisible = !music_;
}

void SettingsScreen::toggleMusic() {
    music_ = !music_;
    showSwitch();
    // The old playback is stopped before its handle is overwritten; with the music off, an empty
    // Playback takes its place.
    platform.audio.stop(global_.channelMenu);
    global_.channelMenu = music_ ? global_.playMenuMusic() : Playback{};
}

void SettingsScreen::goBack() {
    // Set before the write, because writeSettings() is handed `global_` and not `music_`.
    global_.isMusic = music_;
    writeSettings(global_);
    platform.scenes.gotoScene("script.menu", Effect::fade);
}

}  // namespace mirrowen
