#pragma once

#include <map>

#include "platform/scene/Scene.h"

namespace mirrowen {

enum class Effect { none, fade, zoomInOutFade, slideDown, slideUp };

/// Shows one named scene at a time. A change runs: the old scene's `willHide`, the new one's create and
/// `willShow`, the effect (during which no touch is taken), then `didHide` and `didShow`. The old scene takes
/// no touch from the start of the change.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(Group& layer) : layer_(layer) {}

    void define(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
    bool isDefined(const std::string& name) const { return factories_.contains(name); }

    /// During a change, a request for the same scene is ignored, and the last one for another waits its turn.
    void gotoScene(const std::string& name, Effect effect = Effect::none, Ms time = 500ms);

    /// Does nothing to the current scene.
    void removeScene(Scene& scene);

    /// The current scene is the new one from the moment a change begins.
    Scene* current() const { return current_; }
    const std::string& currentName() const { return currentName_; }
    const std::string& previousName() const { return previousName_; }
    bool isChanging() const { return changing_; }

    Group& layer() const { return layer_; }

private:
    struct Request {
        std::string name;
        Effect effect;
        Ms time;
    };

    Scene& sceneFor(const std::string& name);
    void playEffect(const Request& request, Scene* leaving);
    void finishChange(Scene* left);

    Group& layer_;
    std::map<std::string, Factory> factories_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* current_ = nullptr;
    std::string currentName_;
    std::string previousName_;
    bool changing_ = false;
    std::optional<Request> waiting_;
};

}  // namespace mirrowen
