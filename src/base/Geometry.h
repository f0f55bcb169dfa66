#pragma once

#include <cstdint>

namespace marivelle {

/// A position or an offset, in stage units unless said otherwise.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

double distance(Point a, Point b);

/// An upright box. One without area is empty: it holds no point and touches nothing.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }

    /// The edges count as inside.
    bool contains(Point point) const;
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    Rect intersected(const Rect& other) const;
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// The area that every screen shows whole.
inline constexpr Rect stageArea{0, 0, 480, 800};
/// What a wider or taller screen shows of the stage, and where its things live: beyond it they are parked out
/// of sight, and take no presses.
inline constexpr Rect bleedArea{-60, -27, 600, 854};
/// What a screen as tall as 20:9 shows. Backdrops and the dimming of popups reach that far, so that such a
/// screen is filled with picture; a picture that lies wholly beyond the bleed is not drawn, so the parked
/// stay hidden.
inline constexpr Rect screenArea{-60, -134, 600, 1068};

/// An affine transform: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The upright box round the transformed one.
    Rect apply(const Rect& rect) const;
    double determinant() const { return a * d - b * c; }
    /// Only for a transform whose determinant is not 0.
    Matrix inverted() const;
    /// The transform that applies `inner` first, then this one.
    Matrix operator*(const Matrix& inner) const;
    bool operator==(const Matrix&) const = default;
};

/// 0xRRGGBB.
using Colour = std::uint32_t;

}  // namespace marivelle
