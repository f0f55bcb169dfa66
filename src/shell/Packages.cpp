/*
 * Loads packages into the library and spreads the decoding of their pictures over many calls.
 * `open` swaps the scene package and queues its pictures, and `prepare` works through that queue
 * by a budget of pixels. The queue is only a view into the package's own list, so it must be
 * emptied or replaced whenever that package goes.
 */
#include "shell/Packages.h"

#include <unistd.h>

#include <cerrno>

namespace marivelle {
namespace {

double pixelsOf(const Image& image) {
    return static_cast<double>(image.width) * image.height;
}

}  // namespace

PackageReader packagesIn(const std::filesystem::path& folder) {
    return [folder](const std::string& name) {
        const std::filesystem::path file = folder / (name + ".pack");
        // Only a refused permission is told apart here; a missing file is left for the load to
        // report.
        if (::access(file.c_str(), R_OK) != 0 && errno == EACCES)
            throw AccessDenied("may not read " + file.string());
        return Package::load(file);
    };
}

// `main_` is read through the library and the reader, so it must stay declared after both.
Packages::Packages(Stage& stage, Video& video, PackageReader reader)
    : stage_(stage),
      library_(stage.library()),
      video_(video),
      reader_(std::move(reader)),
      main_(read("Main")) {}

Packages::~Packages() {
    releaseScenes();
    release(main_);
}

void Packages::open(const std::string& name) {
    // Clips of the scene that is leaving may still stand until the end of this event.
    std::erase_if(scenes_, [&](const std::string& scene) {
        if (scene == name) return false;
        release(*library_.package(scene));
        stage_.keepForNow(library_.remove(scene));
        return true;
    });
    if (library_.package(name) == nullptr) {
        // The name is listed only after the read succeeds, so each listed scene can be found in
        // the library.
        read(name);
        scenes_.push_back(name);
    }
    waiting_ = library_.package(name)->images();
    pixelsInAll_ = pixelsOwed_ = 0;
    for (const Image& image : waiting_) pixelsInAll_ += pixelsOf(image);
}

void Packages::prepare(double fraction) {
    pixelsOwed_ += fraction * pixelsInAll_;
    // With pictures of 300 and 100 pixels and a fraction of 0.25, the first call is owed 100,
    // decodes the large one and drops to -200. The next two calls only pay that off, and the
    // fourth decodes the small one.
    for (; pixelsOwed_ > 0 && !waiting_.empty(); waiting_ = waiting_.subspan(1)) {
        const Image& image = waiting_.front();
        // A picture without width is not decoded, but still leaves the queue.
        if (image.width > 0) video_.prepare(image);
        pixelsOwed_ -= pixelsOf(image);
    }
}

void Packages::releaseScenes() {
    // Otherwise `prepare` would go on decoding pictures that have just been released.
    waiting_ = {};
    for (const std::string& scene : scenes_) release(*library_.package(scene));
}

const Package& Packages::read(const std::string& name) {
    library_.add(name, reader_(name));
    return *library_.package(name);
}

void Packages::release(const Package& package) {
    for (const Image& image : package.images()) video_.release(image);
}

}  // namespace marivelle
