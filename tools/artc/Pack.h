#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "artc/Draft.h"
#include "artc/PictureCache.h"
#include "stage/Package.h"

namespace marivelle::artc {

/// A finished package in memory.
class Pack final {
public:
    /// Renders the draft's pictures on all cores.
    Pack(const Draft& draft, const PictureCache& cache);

    /// As the game would load it.
    std::shared_ptr<const Package> package() const;

    /// The same art always gives the same bytes.
    void save(const std::filesystem::path& file) const;

private:
    Manifest manifest_;
    std::vector<std::string> webps_;
};

}  // namespace marivelle::artc
