#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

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
    /// Null if it has not been added.
    const Package* package(std::string_view name) const;

    /// Throws ArtError for an unknown class.
    Symbol symbol(std::string_view className) const;

private:
    std::map<std::string, std::shared_ptr<const Package>, std::less<>> packages_;
    std::map<std::string, Symbol, std::less<>> classes_;
};

}  // namespace marivelle
