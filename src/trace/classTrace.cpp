/*
 * Draws a glyph's outline and plays back how it is written. ClassTrace loads the stroke table once
 * and builds a Trace for a key; autoTrace then sets one timer per point, and each timer calls
 * step, which moves curId on, brushes the stretch just reached and sends the arrow ahead.
 */
#include "trace/classTrace.h"

#include "config.h"
#include "platform/system/Files.h"

namespace mirrowen {

// maxId has to read the member arrPoint, as the parameter has been moved from; this relies on
// arrPoint being declared first.
Trace::Trace(Platform& platform, Global& global, const std::string& name, StrokePoints points,
             const Color& color)
    : Group(platform),
      name(name),
      arrPoint(std::move(points)),
      maxId(static_cast<int>(arrPoint.size())),
      gtrace(addGroup()),
      gPoint(gtrace.addGroup()),
      muiten(gtrace.addImage("trace/btntrace.png")),
      stroke(addImage("trace/stroke" + name + ".png")),
      global_(global),
      color_(color) {
    // Puts the picture's top left corner at the group's origin, from which the stroke points are
    // measured.
    stroke.moveTo(stroke.width() / 2, stroke.height() / 2);
    stroke.setFillColor(color);
    gtrace.setMask("trace/mask" + name + ".png");
    gtrace.maskX = stroke.x;
    gtrace.maskY = stroke.y;
    if (maxId > 1) {
        const Point first = arrPoint[0].at;
        muiten.place({.x = first.x, .y = first.y, .rotation = directionAngle(first, arrPoint[1].at)});
    }
    centreOnChildren();
}

void Trace::autoTrace(Callback onComplete) {
    // With three points the steps come at 100, 400 and 700 ms, and onComplete at 1000 ms.
    for (int index = 0; index < maxId; ++index)
        global_.after(*this, time + stepTime * index, [this] { step(); });
    if (onComplete) global_.after(*this, duration(), std::move(onComplete));
}

void Trace::step() {
    if (curId > maxId) return;
    // curId counts from 1. The first call lands on the first point, which parseStrokes marks as a
    // stroke's start, so std::prev below never steps before the beginning.
    const auto reached = arrPoint.begin() + (curId++ - 1);
    if (reached->startsStroke) return;  // the jump between two strokes is not drawn
    brush(std::prev(reached)->at, reached->at);

    const auto ahead = std::next(reached);
    // At a stroke's last point the arrow stays; the next stroke's second point fetches it.
    if (ahead == arrPoint.end() || ahead->startsStroke) return;
    // The first glide starts where the arrow has been waiting, so that it does not jump.
    if (reached != arrPoint.begin() + 1) muiten.moveTo(reached->at.x, reached->at.y);
    muiten.rotation = directionAngle(reached->at, ahead->at);
    muiten.animate({.x = ahead->at.x, .y = ahead->at.y, .time = stepTime});
}

void Trace::brush(Point from, Point to) {
    Ms delay = 0ms;
    for (const Point at : dotPath(from, to)) {
        Image& dot = gPoint.addImage("trace/brush.png", {.x = at.x, .y = at.y, .scale = 0.001});
        dot.setFillColor(color_);
        delay += 30ms;
        dot.animate({.scale = 1.1, .time = 100ms, .delay = delay, .easing = Easing::outExpo});
    }
}

ClassTrace::ClassTrace(Global& global) : global_(global) {
    const std::string path = "trace/strokes.json";
    strokes_ = parseStrokes(readFile(global.platform.system.resources / path).value_or(""));
    if (strokes_.empty()) global.platform.console.missing(path);
}

Trace* ClassTrace::newTrace(Group& parent, const std::string& glyphKey) const {
    const auto glyph = strokes_.find(glyphKey);
    if (glyph == strokes_.end()) return nullptr;
    // The trace keeps a reference to color_, so this object must outlive it.
    auto& trace = parent.add<Trace>(global_, glyphKey, glyph->second, color_);
    trace.place(config::centred);
    return &trace;
}

}  // namespace mirrowen
