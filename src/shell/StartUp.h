#pragma once

#include <optional>
#include <string_view>

#include "platform/Device.h"
#include "scene/SceneHost.h"
#include "settings/BuildSettings.h"

// What the shell settles once, as the game starts.

namespace marivelle {

/// Sends the one screen view, guards the orientation and moves the daily reminder to a day from now, as far
/// as the device offers each.
void startDeviceServices(Device& device, const BuildSettings& settings);

Layout layoutFor(Size screen);

/// The store that a platform type's links lead to; none for an unknown type.
std::optional<std::string_view> portalCodeOf(std::string_view osType);

}  // namespace marivelle
