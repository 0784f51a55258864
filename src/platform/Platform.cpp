/*
 * Builds the layer from its backend, advances and draws it a frame at a time, and creates the
 * online services on first use.
 */
#include "platform/Platform.h"

#include "platform/online/Online.h"

namespace mirrowen {

// Members are built in the order of the class, which puts `audio` after the clock, timers, console
// and system that it is handed.
Platform::Platform(const Backend& backend, Size stageSize)
    : stageSize(stageSize),
      system(backend.system),
      renderer(backend.renderer),
      host(backend.host),
      random(backend.seed),
      audio(backend.speaker, clock, timers, console, system.resources) {
    input.devices = backend.devices;
}

Platform::~Platform() = default;

Online& Platform::online() {
    if (!online_) {
        // NOLINTNEXTLINE(modernize-make-unique): a Network cannot be moved into place
        online_.reset(new Online{.network = Network(frames),
                                 .store = std::make_unique<WebStore>(system, host),
                                 .social = std::make_unique<NoSocialClient>(timers)});
    }
    return *online_;
}

void Platform::step(Ms elapsed) {
    // The clock moves first, so that tweens and timers work with this frame's time.
    clock.advance(elapsed);
    tweens.step();
    timers.fireDue();
    frames.dispatch();
    discarded_.clear();
}

void Platform::draw() {
    drawList_.clear();
    root.paint({.clip = stageBounds()}, drawList_);
    renderer.render(drawList_, stageSize);
}

Point Platform::contentScale() const {
    const Size screen = renderer.screenPixels();
    // A stage 800 wide on a screen of 1600 pixels gives 0.5.
    return {stageSize.width / screen.width, stageSize.height / screen.height};
}

}  // namespace mirrowen
