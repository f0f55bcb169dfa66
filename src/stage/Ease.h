#pragma once

#include <optional>
#include <string_view>

namespace marivelle {

/// The curves that tweens and keyframes follow. `hold` stays at the start and jumps at the end.
enum class Ease {
    linear,
    hold,
    sineInOut,
    quadIn,
    quadOut,
    cubicOut,
    quintOut,
    expoOut,
    circIn,
    circOut,
    backIn,
    backOut,
    backInOut,
    bounceOut,
};

/// How far along the way the curve is after the fraction `time` of its duration: exactly 0 at 0 and 1 at 1.
double eased(Ease ease, double time);

/// The curve of that name, spelt as above.
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace marivelle
