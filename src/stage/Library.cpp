/*
 * Keeps the loaded packages in order and an index from class name to symbol. The index holds plain
 * pointers into the packages, so a Symbol is good only while its package is kept alive. Adding
 * never replaces an indexed class, which is how the earliest package wins.
 */
#include "stage/Library.h"

#include <algorithm>

namespace marivelle {

void Library::add(const std::string& name, std::shared_ptr<const Package> package) {
    if (this->package(name) != nullptr) return;
    packages_.push_back({name, std::move(package)});
    addClasses(*packages_.back().package);
}

std::shared_ptr<const Package> Library::remove(std::string_view name) {
    const auto found = std::ranges::find(packages_, name, &Entry::name);
    if (found == packages_.end()) return nullptr;
    std::shared_ptr<const Package> removed = std::move(found->package);
    packages_.erase(found);
    // Must come before the classes are added again, since try_emplace would leave the old entries,
    // and their pointers into the removed package, in place.
    std::erase_if(classes_, [&](const auto& entry) { return entry.second.package == removed.get(); });
    // A class that it defined first may have a later definition in another.
    for (const Entry& entry : packages_) addClasses(*entry.package);
    return removed;
}

const Package* Library::package(std::string_view name) const {
    const auto found = std::ranges::find(packages_, name, &Entry::name);
    return found == packages_.end() ? nullptr : found->package.get();
}

Symbol Library::symbol(std::string_view className) const {
    const auto found = classes_.find(className);
    if (found == classes_.end()) throw ArtError("the art has no class " + std::string(className));
    return found->second;
}

void Library::addClasses(const Package& package) {
    const Manifest& manifest = package.manifest();
    for (const auto& [className, index] : manifest.classes) {
        // The index is used unchecked; readManifest refuses one outside the symbols.
        classes_.try_emplace(className, Symbol{&package, &manifest.symbols[index]});
    }
}

}  // namespace marivelle
