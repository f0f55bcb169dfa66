#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/Video.h"
#include "stage/Library.h"
#include "stage/Stage.h"

namespace marivelle {

/// A package that the device does not let the game read.
class AccessDenied final : public LoadError {
public:
    explicit AccessDenied(const std::string& what) : LoadError(what) {}
};

/// Reads the package of that name. Throws LoadError.
using PackageReader = std::function<std::shared_ptr<const Package>(const std::string& name)>;

/// Reads packages from the files in a folder.
PackageReader packagesIn(const std::filesystem::path& folder);

/// Brings packages into the class registry. Besides the main package it keeps only the package of the scene
/// that is opened, and only its pictures decoded.
class Packages final {
public:
    /// Reads the main package. Throws LoadError.
    Packages(Stage& stage, Video& video, PackageReader reader);
    Packages(const Packages&) = delete;
    Packages& operator=(const Packages&) = delete;
    ~Packages();

    /// Reads a scene's package unless it is here already, and lines up its pictures. Another scene's package
    /// goes, once nothing made from it is left. Throws LoadError.
    void open(const std::string& name);
    /// Decodes about that fraction, by area, of the opened package's pictures.
    void prepare(double fraction);
    /// Lets go of the pictures of every scene.
    void releaseScenes();

private:
    const Package& read(const std::string& name);
    void release(const Package& package);

    Stage& stage_;
    Library& library_;
    Video& video_;
    PackageReader reader_;
    const Package& main_;
    std::vector<std::string> scenes_;  ///< Those read, by name.
    std::span<const Image> waiting_;
    double pixelsInAll_ = 0;
    double pixelsOwed_ = 0;  ///< Below 0 after a picture that was larger than its share.
};

}  // namespace marivelle
