#pragma once

#include "script/global.h"
#include "trace/strokes.h"

namespace mirrowen {

/// A digit or a letter as a hollow outline, which can show how it is written.
class Trace : public Group {
public:
    /// `color` is read whenever something is drawn, and outlives this.
    Trace(Platform& platform, Global& global, const std::string& name, StrokePoints points,
          const Color& color);

    /// Fills the strokes with brush dots, a point every 300 ms, with the arrow one point ahead.
    void autoTrace(Callback onComplete = {});
    /// From `autoTrace` to its `onComplete`.
    Ms duration() const { return time + stepTime * maxId; }

    static constexpr Ms time = 100ms;  ///< before the first step
    static constexpr Ms stepTime = 300ms;

    const std::string name;
    const StrokePoints arrPoint;
    const int maxId;
    int curId = 1;  ///< the next point to reach, from 1

    Group& gtrace;  ///< shows only inside the glyph's shape
    Group& gPoint;  ///< the brush dots
    Image& muiten;  ///< the arrow (mui ten)
    Image& stroke;  ///< the outline

private:
    void step();
    void brush(Point from, Point to);

    Global& global_;
    const Color& color_;
};

/// The tracing component: knows the strokes of every glyph.
class ClassTrace {
public:
    explicit ClassTrace(Global& global);

    /// Adds the glyph at the middle of the stage. Null for a key that has no strokes.
    Trace* newTrace(Group& parent, const std::string& glyphKey) const;

    /// For the outlines built and the dots drawn from now on.
    void setColor(const Color& rgb) { color_ = rgb; }

private:
    Global& global_;
    StrokeTable strokes_;
    Color color_;
};

}  // namespace mirrowen
