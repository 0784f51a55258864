#pragma once

#include "config.h"
#include "script/class/control.h"
#include "script/class/zubi.h"
#include "script/global.h"
#include "script/journey/JourneyPlan.h"

namespace mirrowen {

class ClassTrace;
class PlayManager;
class PresetControls;
class View;

/// The whole game, on a platform that outlives it. Making one is the start-up: it ends on the loading screen.
class Game : public Owner {
public:
    explicit Game(Platform& platform);
    ~Game() override;

    /// Makes this the current journey. If it is that already, its order and its backgrounds carry on.
    void switchJourney(Journey journey);

    Platform& platform;
    const std::array<JourneyPlan, allJourneys.size()> plans;
    Global global;
    std::unique_ptr<PresetControls> presetControls;  ///< only on a TV
    const std::unique_ptr<ClassTrace> classTrace;
    Zubi zubi;
    Control control;

    /// The current journey's, from when one has been chosen.
    std::unique_ptr<View> view;
    std::unique_ptr<PlayManager> playManager;

private:
    void prepareDevice();
    void listenForBack();
    void defineScenes();
};

/// Whether the web can be reached. Blocks for three seconds at most.
bool isNetworkConnection(const std::string& host = config::networkProbeHost, int port = 80);

}  // namespace mirrowen
