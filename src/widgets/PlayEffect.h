#pragma once

#include <functional>
#include <string_view>

namespace marivelle {

/// A widget's way to the sounds: it sends an effect name.
using PlayEffect = std::function<void(std::string_view)>;

/// A sound that plays until it is stopped: the two names that the sound table pairs for it.
struct Loop {
    std::string_view play;
    std::string_view stop;
};

}  // namespace marivelle
