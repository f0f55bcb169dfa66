#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace marivelle::soundc {

/// A value that eases through evenly spaced points as a layer plays.
struct Curve {
    std::vector<double> points;

    /// The value at `progress`, from 0 at the layer's start to 1 at its end.
    double operator()(double progress) const {
        const double position = progress * static_cast<double>(points.size() - 1);
        const auto before = static_cast<std::size_t>(position);
        const std::size_t after = std::min(before + 1, points.size() - 1);
        const double t = position - static_cast<double>(before);
        return points[before] + (points[after] - points[before]) * t * t * (3 - 2 * t);
    }
};

}  // namespace marivelle::soundc
