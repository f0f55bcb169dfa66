/*
 * Does the arithmetic for points, upright boxes and affine transforms. Boxes without area are
 * sorted out before or after the sums, so that they do not distort a result.
 */
#include "base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace marivelle {

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool Rect::contains(Point point) const {
    return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Boxes that lie apart give a negative size: spans 0 to 10 and 15 to 20 give a width of 10 -
    // 15 = -5, which becomes the zero box below.
    const Rect shared{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    return shared.empty() ? Rect{} : shared;
}

Rect Rect::united(const Rect& other) const {
    // An empty box still has a position, which would otherwise stretch the union towards it.
    if (other.empty()) return *this;
    if (empty()) return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Matrix::apply(const Rect& rect) const {
    if (rect.empty()) return {};
    const Point origin = apply(Point{rect.x, rect.y});
    // These are the box's two sides after the transform. Negative parts shift the corner: with a =
    // -1, a width of 10 and the origin at 0, x is -10 and the width 10.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    const double k = 1 / determinant();
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

}  // namespace marivelle
