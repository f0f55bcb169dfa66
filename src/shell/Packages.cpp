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
        if (::access(file.c_str(), R_OK) != 0 && errno == EACCES)
            throw AccessDenied("may not read " + file.string());
        return Package::load(file);
    };
}

Packages::Packages(Library& library, Video& video, PackageReader reader)
    : library_(library), video_(video), reader_(std::move(reader)), main_(read("Main")) {}

Packages::~Packages() {
    releaseScenes();
    release(main_);
}

void Packages::open(const std::string& name) {
    if (library_.package(name) == nullptr) scenes_.push_back(&read(name));
    waiting_ = library_.package(name)->images();
    pixelsInAll_ = pixelsOwed_ = 0;
    for (const Image& image : waiting_) pixelsInAll_ += pixelsOf(image);
}

void Packages::prepare(double fraction) {
    pixelsOwed_ += fraction * pixelsInAll_;
    for (; pixelsOwed_ > 0 && !waiting_.empty(); waiting_ = waiting_.subspan(1)) {
        const Image& image = waiting_.front();
        if (image.width > 0) video_.prepare(image);
        pixelsOwed_ -= pixelsOf(image);
    }
}

// A class keeps its first definition, so a scene may also have drawn from packages read before its own.
void Packages::releaseScenes() {
    waiting_ = {};
    for (const Package* package : scenes_) release(*package);
}

const Package& Packages::read(const std::string& name) {
    library_.add(name, reader_(name));
    return *library_.package(name);
}

void Packages::release(const Package& package) {
    for (const Image& image : package.images()) video_.release(image);
}

}  // namespace marivelle
