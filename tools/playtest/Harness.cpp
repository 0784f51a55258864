/*
 * Runs the game without a window, with the harness itself as the platform's host and speaker. Time
 * passes here only in wait and waitUntil, which step the platform a frame at a time, while taps,
 * keys and axes go in at the present time. What the platform reports comes back through note,
 * which stamps it with the clock and adds it to `events`.
 */
#include "playtest/Harness.h"

#include "control/presetControls.h"
#include "platform/display/Text.h"
#include "playtest/Showcase.h"
#include "script/journey/playManager.h"

namespace mirrowen {
namespace {

// An invisible node hides all that is below it. Alpha multiplies on the way down, so 0.5 inside
// 0.5 gives 0.25, and a picture counts as tappable if it or a group above it takes touches.
void collect(Node& node, double alpha, bool tappable, std::vector<Harness::Object>& found) {
    if (!node.isVisible || node.alpha <= 0) return;
    alpha *= node.alpha;
    tappable = tappable || node.takesTouches();
    if (const auto* group = dynamic_cast<Group*>(&node)) {
        for (const auto& child : group->children()) collect(*child, alpha, tappable, found);
    } else if (const auto* image = dynamic_cast<Image*>(&node)) {
        found.push_back({&node, false, image->picture().name, node.contentBounds(), alpha, tappable});
    } else if (const auto* label = dynamic_cast<Label*>(&node)) {
        found.push_back({&node, true, label->text(), node.contentBounds(), alpha, tappable});
    }
}

std::optional<InputDevice> deviceNamed(const std::string& name) {
    if (name.empty()) return std::nullopt;
    return InputDevice{.descriptor = name, .displayName = name, .productName = name};
}

}  // namespace

Harness::Harness(const HarnessOptions& options)
    : options_(options),
      renderer(sdl::OffscreenRenderer::create(options.screen, options.system.resources, *this)),
      platform({*renderer, *this, *this, options.system, options.seed, options.devices}, config::stageSize) {
    defineShowcases(game.global, options.server);
}

void Harness::wait(Ms time) {
    // With frames of 16 ms, wait(40) runs two and keeps 8 ms, and a wait(8) after it runs one
    // more. The 1e-4 ms allow for rounding, or a frame that is due could slip into the next wait.
    for (owed_ += time; owed_ + Ms(1e-4) >= options_.frame; owed_ -= options_.frame)
        platform.step(options_.frame);
}

// `done` is asked before the first frame and again before the limit is looked at, so a condition
// that already holds costs no time, and one that is met on the last frame counts.
bool Harness::waitUntil(const std::function<bool()>& done, Ms limit) {
    for (const Ms end = now() + limit; !done(); platform.step(options_.frame)) {
        if (platform.clock.reached(end)) return false;
    }
    return true;
}

bool Harness::enter(const std::string& name) {
    if (!platform.scenes.isDefined(name)) return false;
    for (const JourneyPlan& plan : game.plans) {
        for (const SceneRow& row : plan.scenes) {
            if (sceneName(plan.journey, row.number) != name) continue;
            // gotoPlay gets just the row's number, so the journey has to be set first.
            game.switchJourney(plan.journey);
            game.playManager->gotoPlay(row.number);
            return true;
        }
    }
    platform.scenes.gotoScene(name);
    return true;
}

void Harness::tap(Point at) {
    platform.input.touch(TouchPhase::began, at);
    platform.input.touch(TouchPhase::ended, at);
}

void Harness::key(const std::string& name, const std::string& device) {
    platform.input.key({KeyPhase::down, name, deviceNamed(device)});
    platform.input.key({KeyPhase::up, name, deviceNamed(device)});
}

void Harness::axis(const std::string& type, double value, const std::string& device) {
    platform.input.axis({.type = type, .value = value, .device = deviceNamed(device)});
}

std::vector<Harness::Object> Harness::objectsIn(Node& node) {
    std::vector<Object> found;
    collect(node, 1, false, found);
    return found;
}

std::optional<Rect> Harness::focus() const {
    const Node* target = game.presetControls ? game.presetControls->focused() : nullptr;
    if (!target) return std::nullopt;
    return target->contentBounds();
}

bool Harness::shot(const std::filesystem::path& file) {
    platform.draw();
    return renderer->savePng(file);
}

void Harness::report(Happening what, const std::string& text) {
    switch (what) {
    case Happening::log: return note("log", text);
    case Happening::scene: return note("scene", text);
    case Happening::sound: return note("sound", text);
    case Happening::stopped: return note("stopped", text);
    case Happening::missing: return note("missing", text);
    case Happening::alert: return note("alert", text);
    }
}

bool Harness::openUrl(const std::string& url) {
    note("url", url);
    return opensUrls;
}

void Harness::exit() {
    note("exit", "");
}

void Harness::note(const std::string& what, const std::string& text) {
    events.push_back({now(), what, text});
}

// Null means that there is no sound to play. `withoutSounds` goes before `clip`, and a fixed
// length is given only to files that exist, so a missing file stays missing in tests too.
std::shared_ptr<const Clip> Harness::load(const std::filesystem::path& file) {
    if (options_.withoutSounds) return nullptr;
    if (options_.clip)
        return std::filesystem::exists(file) ? std::make_shared<Clip>(*options_.clip) : nullptr;
    const std::optional<Ms> duration = sdl::measureSound(file);
    return duration ? std::make_shared<Clip>(*duration) : nullptr;
}

}  // namespace mirrowen
