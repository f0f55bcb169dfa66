#pragma once

#include <filesystem>
#include <vector>

#include "artc/Picture.h"

namespace marivelle::artc {

/// Rendered pictures on disk, filed under a hash of all that went into them. Any number of threads and
/// processes may share the folder.
class PictureCache final {
public:
    explicit PictureCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Renders and files the picture unless it is there already.
    Picture fetch(const Drawing& drawing, const std::vector<double>& scales) const;

private:
    std::filesystem::path folder_;
};

}  // namespace marivelle::artc
