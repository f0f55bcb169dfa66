#include "stage/Library.h"

namespace marivelle {

void Library::add(const std::string& name, std::shared_ptr<const Package> package) {
    const auto [entry, isNew] = packages_.try_emplace(name, std::move(package));
    if (!isNew) return;
    const Manifest& manifest = entry->second->manifest();
    for (const auto& [className, index] : manifest.classes) {
        classes_.try_emplace(className, Symbol{entry->second.get(), &manifest.symbols[index]});
    }
}

const Package* Library::package(std::string_view name) const {
    const auto found = packages_.find(name);
    return found == packages_.end() ? nullptr : found->second.get();
}

Symbol Library::symbol(std::string_view className) const {
    const auto found = classes_.find(className);
    if (found == classes_.end()) throw ArtError("the art has no class " + std::string(className));
    return found->second;
}

}  // namespace marivelle
