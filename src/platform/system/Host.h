#pragma once

#include <string>

namespace mirrowen {

/// What the game wishes of the device. A host grants those that its system has.
struct DeviceSettings {
    enum class SystemBars { normal, lowProfile, immersiveSticky };

    bool maySleep = true;
    bool mixAudioWithOtherApps = false;
    bool statusBar = true;
    bool multitouch = false;
    bool controllerUserInteraction = false;  ///< the TV's own menus may use the remote
    SystemBars systemBars = SystemBars::normal;
};

/// What the layer tells its host of. A window prints the console lines; the test harness keeps them all.
enum class Happening { log, scene, sound, stopped, missing, alert };

/// The services of the system that the game runs on.
class Host {
public:
    virtual ~Host() = default;

    virtual void report(Happening what, const std::string& text) = 0;
    virtual bool openUrl(const std::string& url) = 0;
    /// Ends the app when this frame is over.
    virtual void exit() = 0;

    DeviceSettings settings;
};

}  // namespace mirrowen
