#pragma once

#include <filesystem>
#include <memory>

#include "platform/Audio.h"

namespace marivelle {

/// The device's sound output through SDL_mixer, playing `NAME.ogg` from a folder; a silent one if the device
/// has none. A recording is not read until it is first played.
std::unique_ptr<Audio> openAudio(const std::filesystem::path& recordings);

}  // namespace marivelle
