#pragma once

#include <filesystem>

#include "platform/Video.h"

namespace marivelle {

/// Throws std::runtime_error if the file cannot be written.
void writePng(const std::filesystem::path& file, const Pixels& pixels);

}  // namespace marivelle
