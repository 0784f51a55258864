#pragma once

#include "platform/audio/Audio.h"
#include "platform/base/Random.h"
#include "platform/display/Assets.h"
#include "platform/display/Group.h"
#include "platform/input/Input.h"
#include "platform/motion/Timers.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/Console.h"
#include "platform/system/SystemInfo.h"
#include "platform/widget/Alert.h"

namespace mirrowen {

struct Online;

/// What the layer stands on: a window, or the test harness.
struct Backend {
    Renderer& renderer;
    Speaker& speaker;
    Host& host;
    SystemInfo system;
    std::uint64_t seed = 0;
    std::vector<InputDevice> devices;  ///< connected at launch
};

/// The 2D layer. It has no loop of its own: its backend calls `step` and `draw` once a frame.
class Platform {
public:
    Platform(const Backend& backend, Size stageSize);
    ~Platform();

    /// Runs one frame: tweens, then timers, then the frame listeners.
    void step(Ms elapsed);
    void draw();

    Rect stageBounds() const { return {0, 0, stageSize.width, stageSize.height}; }
    /// Stage points per screen pixel, across and down.
    Point contentScale() const;

    /// The network, the app store and the social client. Nothing of them exists until this is first called.
    Online& online();

    /// Frees something when the frame is over: a callback that removed it may still be running on it.
    void discard(std::unique_ptr<Owner> removed) { discarded_.push_back(std::move(removed)); }

    const Size stageSize;
    const SystemInfo system;
    Renderer& renderer;
    Host& host;

    Console console{host};
    Random random;
    Clock clock;
    Timers timers{clock};
    Tweens tweens{clock};
    Listeners<> frames;
    Audio audio;
    Assets assets{system.resources, console};

    Group root{*this};
    /// All that the game shows: the scenes at the back, and in front whatever it adds here.
    Group& stage = root.addGroup();
    SceneManager scenes{stage.addGroup()};
    Alert alert{root.addGroup()};
    Input input{*this};

private:
    std::vector<std::unique_ptr<Owner>> discarded_;
    DrawList drawList_;
    std::unique_ptr<Online> online_;
};

}  // namespace mirrowen
