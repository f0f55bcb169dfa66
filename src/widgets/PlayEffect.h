#pragma once

#include <functional>
#include <string_view>

namespace marivelle {

/// A widget's way to the sounds: it sends an effect name.
using PlayEffect = std::function<void(std::string_view)>;

}  // namespace marivelle
