/*
 * Nests a scene's view in a carrier on the manager's layer, and retires a scene at once but
 * removes it later.
 */
#include "platform/scene/Scene.h"

#include "platform/Platform.h"

namespace mirrowen {

Scene::Scene(Platform& platform)
    : platform(platform), carrier_(platform.scenes.layer().addGroup()), view(carrier_.addGroup()) {}

void Scene::removeSelfAfter(Ms delay) {
    retired_ = true;
    platform.timers.after(*this, delay, [this] { platform.scenes.removeScene(*this); });
}

}  // namespace mirrowen
