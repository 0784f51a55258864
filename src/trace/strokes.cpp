/*
 * Turns the stroke file into flat lists of points and works out the geometry for drawing them. The
 * three checks run from glyph to stroke to point before pointsOf reads a value, so it can convert
 * without testing.
 */
#include "trace/strokes.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/system/Json.h"
#include "script/lib/libMath.h"

namespace mirrowen {
namespace {

bool isPoint(const Json& point) {
    return point.is_array() && point.size() == 2 && point[0].is_number() && point[1].is_number();
}

bool isStroke(const Json& stroke) {
    return stroke.is_array() && stroke.size() >= 2 && std::all_of(stroke.begin(), stroke.end(), isPoint);
}

// The empty case needs its own test, since all_of is true for an empty array.
bool isGlyph(const Json& glyph) {
    return glyph.is_array() && !glyph.empty() && std::all_of(glyph.begin(), glyph.end(), isStroke);
}

StrokePoints pointsOf(const Json& glyph) {
    StrokePoints points;
    for (const Json& stroke : glyph) {
        // An index, because push_back may move the elements. Strokes of 3 and 2 points set the
        // flag at 0 and 3.
        const std::size_t first = points.size();
        for (const Json& point : stroke) points.push_back({{point[0].get<double>(), point[1].get<double>()}});
        points[first].startsStroke = true;
    }
    return points;
}

}  // namespace

StrokeTable parseStrokes(std::string_view json) {
    StrokeTable table;
    const std::optional<Json> glyphs = decodeJson(json);
    if (!glyphs || !glyphs->is_object()) return table;
    for (const auto& [key, glyph] : glyphs->items()) {
        if (isGlyph(glyph)) table[key] = pointsOf(glyph);
    }
    return table;
}

std::vector<Point> dotPath(Point from, Point to) {
    constexpr double step = 5;
    constexpr double reach = 45;  // of the dots between the ends
    const double length = libMath::lengthOf(from, to);
    std::vector<Point> path{from};
    // A length of 12 gives dots at 0, 5, 10 and 12; a length of 100 gives 0 to 45 and then 100.
    for (double along = step; along < length && along <= reach; along += step) {
        path.push_back({std::lerp(from.x, to.x, along / length), std::lerp(from.y, to.y, along / length)});
    }
    path.push_back(to);
    return path;
}

double directionAngle(Point from, Point to) {
    const double angle = libMath::angleOf(from, to);
    // For example, -90 becomes 270.
    return angle < 0 ? angle + 360 : angle;
}

}  // namespace mirrowen
