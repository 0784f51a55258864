#pragma once

#include "Game.h"
#include "platform/sdl/Offscreen.h"

namespace mirrowen {

struct HarnessOptions {
    SystemInfo system;
    std::uint64_t seed = 1;
    std::optional<Ms> clip;  ///< every sound that exists lasts this long
    Ms frame{1000.0 / config::fps};
    Size screen = config::stageSize;
    bool withoutSounds = false;        ///< as if every sound file were missing
    std::vector<InputDevice> devices;  ///< connected at launch
    /// For the more-apps sample. Left as it is, every request fails without reaching the network.
    std::string server = "none://server";
};

/// The real game from its real start-up, without a window and on a stepped clock.
class Harness : private Host, private Speaker {
public:
    struct Event {
        Ms t;
        std::string what;  ///< "scene", "sound", "stopped", "missing", "log", "alert", "url" or "exit"
        std::string text;
    };

    /// A picture or a text that is shown.
    struct Object {
        Node* node;
        bool isText;
        std::string name;  ///< the picture's path, or the text
        Rect bounds;
        double alpha;
        bool tappable;
    };

    explicit Harness(const HarnessOptions& options);

    Ms now() const { return platform.clock.now(); }
    const std::string& scene() const { return platform.scenes.currentName(); }

    /// Runs the frames that fall into this time. What is left over counts towards the next wait.
    void wait(Ms time);
    /// Runs frames until `done`, for `limit` at most. Says whether it came to that.
    bool waitUntil(const std::function<bool()>& done, Ms limit = 120s);

    /// A mini-game is entered through its journey's frame. False if there is no such scene.
    bool enter(const std::string& name);

    void tap(Point at);
    /// Down, then up. Without a device, on the keyboard.
    void key(const std::string& name, const std::string& device = "");
    void axis(const std::string& type, double value, const std::string& device = "");

    /// Back to front: everything, or what lies in one group.
    std::vector<Object> objects() { return objectsIn(platform.root); }
    static std::vector<Object> objectsIn(Node& node);
    std::optional<Rect> focus() const;

    /// Draws the screen and writes it as a PNG.
    [[nodiscard]] bool shot(const std::filesystem::path& file);

    const DeviceSettings& deviceSettings() const { return settings; }

    std::vector<Event> events;
    bool opensUrls = true;  ///< what the system answers; nothing is ever opened

private:
    void report(Happening what, const std::string& text) override;
    bool openUrl(const std::string& url) override;
    void exit() override;
    void note(const std::string& what, const std::string& text);

    std::shared_ptr<const Clip> load(const std::filesystem::path& file) override;
    void play(int, const Clip&, bool) override {}
    void stop(int) override {}

    const HarnessOptions options_;
    Ms owed_ = 0ms;

public:
    const std::unique_ptr<sdl::OffscreenRenderer> renderer;
    Platform platform;
    Game game{platform};
};

}  // namespace mirrowen
