/*
 * Turns a preset into one tween or a chain of two on a node, taking its home from where it stands
 * at the call. `show` and `hide` first stop what is running, then hand fades and slides to a
 * single tween and scale presets to `twoSteps`. Targets are read before the node is moved, since
 * the move overwrites the only record of home. Exits that move or scale the node restore it in
 * their last callback, before they call the caller's.
 */
#include "script/lib/libAnimation.h"

#include "platform/Platform.h"

namespace mirrowen::libAnimation {
namespace {

/// The scale presets come in pairs: an entrance from very small or very big, and the exit back there.
struct Zoom {
    double far;
    double overshoot;
    Ms time;
};

constexpr Zoom small{0.001, 0.1, 200ms};
constexpr Zoom big{2, -0.1, 400ms};

bool isFadeOrSlide(Preset name) {
    // Relies on the order of `Preset`: the fade and the four slides are 0 to 4, the scale presets
    // start at 5.
    return name <= leftAlpha;
}

/// A slide's coordinate (none for the fade), and how far from home it starts or ends.
struct Slide {
    double Node::*coordinate = nullptr;
    double away = 0;
};

Slide slideOf(const Options& options) {
    switch (options.name) {
    case topAlpha: return {&Node::y, -options.len};
    case bottomAlpha: return {&Node::y, options.len};
    case leftAlpha: return {&Node::x, -options.len};
    case rightAlpha: return {&Node::x, options.len};
    default: return {};
    }
}

Tween fade(const Options& options, double toAlpha) {
    return {.alpha = toAlpha,
            .time = options.time.value_or(300ms),
            .easing = options.easing.value_or(options.name == alpha ? Easing::inOutQuad : Easing::inOutExpo),
            .onComplete = options.onComplete};
}

void slideIn(Node& obj, const Options& options) {
    Tween tween = fade(options, 1);
    // Home becomes the target before the node is shifted: with x at 100, `leftAlpha` and a length
    // of 50, `tween.x` is 100 and the node starts at 50.
    if (const auto [coordinate, away] = slideOf(options); coordinate) {
        (coordinate == &Node::x ? tween.x : tween.y) = obj.*coordinate;
        obj.*coordinate += away;
    }
    obj.animate(std::move(tween));
}

void slideOut(Node& obj, const Options& options) {
    Tween tween = fade(options, 0);
    if (const Slide slide = slideOf(options); slide.coordinate) {
        const double home = obj.*slide.coordinate;
        (slide.coordinate == &Node::x ? tween.x : tween.y) = home + slide.away;
        // Replaces the callback that `fade` set, so it has to call `done` itself. It holds the
        // node by reference, so the node must still exist when it runs.
        tween.onComplete = [&obj, slide, home, done = options.onComplete] {
            obj.*slide.coordinate = home;
            if (done) done();
        };
    }
    obj.animate(std::move(tween));
}

/// Eases out into the first step, and in into the second.
void twoSteps(Node& obj, Tween first, Tween second) {
    first.easing = Easing::outQuad;
    second.easing = Easing::inQuad;
    // Overwrites any callback of the first step, so the caller's belongs in the second.
    first.onComplete = [&obj, second = std::move(second)] { obj.animate(second); };
    obj.animate(std::move(first));
}

Tween swollen(const Node& obj, double by, Ms time, std::optional<double> toAlpha = {}) {
    return {.xScale = obj.xScale + by, .yScale = obj.yScale + by, .alpha = toAlpha, .time = time};
}

void zoomIn(Node& obj, const Zoom& zoom, const Options& options) {
    const Ms time = options.time.value_or(zoom.time);
    // Both tweens must be worked out before `setScale`. From a home scale of 1, `small` runs
    // 0.001, 1.1, 1 and `big` runs 2, 0.9, 1.
    const Tween grow = swollen(obj, zoom.overshoot, time / 3, 1);
    Tween settle = swollen(obj, 0, time / 7);
    settle.onComplete = options.onComplete;
    obj.setScale(options.xScale.value_or(zoom.far), options.yScale.value_or(zoom.far));
    twoSteps(obj, grow, std::move(settle));
}

void zoomOut(Node& obj, const Zoom& zoom, const Options& options) {
    const Ms time = options.time.value_or(zoom.time);
    const auto goHome = [&obj, across = obj.xScale, down = obj.yScale, done = options.onComplete] {
        // Transparent at the end, even if `options.alpha` headed for another value.
        obj.alpha = 0;
        obj.setScale(across, down);
        if (done) done();
    };
    twoSteps(obj, swollen(obj, zoom.overshoot, time / 7),
             {.xScale = options.xScale.value_or(zoom.far),
              .yScale = options.yScale.value_or(zoom.far),
              .alpha = options.alpha.value_or(0),
              .time = time / 3,
              .onComplete = goHome});
}

bool isFound(Platform& platform, const Node* obj) {
    if (!obj) platform.console.log("Obj not found");
    return obj != nullptr;
}

}  // namespace

void show(Node& obj, const Options& options) {
    obj.stopAnimations();
    obj.alpha = options.alpha.value_or(options.name == fromSmall ? 1 : 0);
    if (isFadeOrSlide(options.name)) slideIn(obj, options);
    if (options.name == fromSmall) zoomIn(obj, small, options);
    if (options.name == fromBig) zoomIn(obj, big, options);
}

void hide(Node& obj, const Options& options) {
    obj.stopAnimations();
    if (isFadeOrSlide(options.name)) slideOut(obj, options);
    if (options.name == toSmall) zoomOut(obj, small, options);
    // `toBig` and `fromBig` are both 6, so the call to `show` or `hide` decides the direction.
    if (options.name == toBig) zoomOut(obj, big, options);
}

void show(Platform& platform, Node* obj, const Options& options) {
    if (isFound(platform, obj)) show(*obj, options);
}

void hide(Platform& platform, Node* obj, const Options& options) {
    if (isFound(platform, obj)) hide(*obj, options);
}

void effect(Node& obj, Preset name) {
    // Both targets are read before the squeeze begins: from a scale of 1, the node goes to 0.9 and
    // back to 1.
    if (name == click) twoSteps(obj, swollen(obj, -0.1, 30ms, 1), swollen(obj, 0, 30ms));
}

}  // namespace mirrowen::libAnimation
