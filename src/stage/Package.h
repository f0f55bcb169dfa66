#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/DrawList.h"
#include "stage/Manifest.h"

namespace marivelle {

/// The art of one scene: its manifest, and the way to each picture's pixels. It never changes.
class Package final {
public:
    /// Fetches the WebP file of the picture with that index.
    using PictureReader = std::function<std::vector<std::uint8_t>(int)>;

    /// Reads and checks a package file. Throws LoadError.
    static std::shared_ptr<const Package> load(const std::filesystem::path& file);

    explicit Package(Manifest manifest, const PictureReader& reader = {});

    const Manifest& manifest() const { return manifest_; }
    /// One for each picture of the manifest. Those that draw nothing have no width.
    const std::vector<Image>& images() const { return images_; }

private:
    Manifest manifest_;
    std::vector<Image> images_;
};

}  // namespace marivelle
