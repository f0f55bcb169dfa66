#pragma once

#include "base/Geometry.h"
#include "platform/Video.h"

namespace marivelle {

/// Where the stage lies on a display: scaled to fit whole, and centred with its origin on a whole pixel.
class Viewport final {
public:
    explicit Viewport(Size display);

    Size size() const { return size_; }
    /// Pixels per stage unit.
    double scale() const { return toPixels_.a; }
    const Matrix& toPixels() const { return toPixels_; }
    Point toStage(Point pixel) const { return toPixels_.inverted().apply(pixel); }
    /// The whole pixels in which the stage shows, as far as its screen area.
    Rect shown() const;

private:
    Size size_;
    Matrix toPixels_;
};

}  // namespace marivelle
