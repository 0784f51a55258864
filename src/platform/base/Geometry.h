#pragma once

namespace mirrowen {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
};

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static Rect around(Point centre, Size size);

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    Point centre() const { return at(0.5, 0.5); }

    /// The point that lies these fractions across and down.
    Point at(double across, double down) const { return {left + across * width(), top + down * height()}; }

    bool contains(Point point) const;
    bool overlaps(const Rect& other) const;
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Transform scaling(double across, double down) { return {across, 0, 0, down, 0, 0}; }
    /// Clockwise on screen.
    static Transform rotation(double degrees);

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The upright box round the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// Of a map that squeezes everything flat, the inverse gives no finite point.
    Transform inverse() const;

    bool operator==(const Transform&) const = default;
};

/// Fractions from 0 to 1, not premultiplied.
struct Color {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    static constexpr Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Color rgb(unsigned hex) {
        return {(hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0};
    }

    bool operator==(const Color&) const = default;
};

}  // namespace mirrowen
