#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "stage/Package.h"

namespace marivelle::artc {

struct SheetOptions {
    std::vector<std::string> frames;  ///< Without any, every label.
    double scale = 1;
    bool stage = false;  ///< Crop each cell to the stage and its bleed.
    bool zones = false;
    Colour background = 0xEADCF0;
};

/// Draws the named classes side by side, with the game's own stage and renderer, into a PNG file.
void drawSheet(const std::shared_ptr<const Package>& package, const std::vector<std::string>& classes,
               const SheetOptions& options, const std::filesystem::path& file);

}  // namespace marivelle::artc
