#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

namespace mirrowen {

struct StrokePoint {
    Point at;  ///< from the top left of the glyph's picture
    bool startsStroke = false;
};

/// The points of all a glyph's strokes, in writing order. Every stroke has at least two.
using StrokePoints = std::vector<StrokePoint>;

/// By glyph key: "1" to "9", and "a" to "z" for the capitals.
using StrokeTable = std::map<std::string, StrokePoints>;

/// Reads the format of trace/strokes.json. A glyph that is not well formed is left out.
StrokeTable parseStrokes(std::string_view json);

/// Where the brush is put down from `from` to `to`, both included.
std::vector<Point> dotPath(Point from, Point to);

/// In degrees, clockwise from the right, from 0 to less than 360.
double directionAngle(Point from, Point to);

}  // namespace mirrowen
