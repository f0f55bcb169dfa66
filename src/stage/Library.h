#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Package.h"

namespace marivelle {

/// The code asked for a class, an instance name or a label that the art does not have.
class ArtError : public std::logic_error {
    using std::logic_error::logic_error;
};

/// One symbol of a package.
struct Symbol {
    const Package* package = nullptr;
    const SymbolData* data = nullptr;
};

/// The class registry: every package read in this run. A class name keeps its first definition.
class Library final {
public:
    /// Does nothing if a package of that name is here already.
    void add(const std::string& name, std::shared_ptr<const Package> package);
    /// Takes the package out, and its classes with it, unless another package defines them too. Returns it,
    /// or null if it was not here, so that it can be kept until nothing made from it is left.
    std::shared_ptr<const Package> remove(std::string_view name);
    /// Null if it has not been added.
    const Package* package(std::string_view name) const;

    /// Throws ArtError for an unknown class.
    Symbol symbol(std::string_view className) const;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<const Package> package;
    };

    void addClasses(const Package& package);

    std::vector<Entry> packages_;  ///< In the order in which they were added.
    std::map<std::string, Symbol, std::less<>> classes_;
};

}  // namespace marivelle
