#pragma once

#include <cstdint>
#include <random>

namespace marivelle {

/// A run's source of chance. The same seed gives the same numbers with every standard library.
class Random final {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    /// A real number from `from` up to, but not including, `to`. The bounds may come in either order.
    double real(double from, double to) {
        return from + (to - from) * (static_cast<double>(engine_()) / range);
    }

    /// A whole number from `low` to `high`, both included.
    int whole(int low, int high) { return low + static_cast<int>(real(0, high - low + 1.0)); }

private:
    static constexpr double range = 4294967296.0;
    std::mt19937 engine_;
};

}  // namespace marivelle
