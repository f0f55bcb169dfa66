#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "artc/StyleSheet.h"

namespace marivelle::artc {

/// The CSS variables in force at one element, with their free shades. Mistakes throw BadValue.
class Variables final {
public:
    /// Takes in those of the declarations that are variables. Each sees the ones before it.
    void define(const Declarations& declarations);

    bool knows(std::string_view name) const { return find(name).has_value(); }

    /// The text with every var() replaced.
    std::string substitute(std::string_view text) const;

    auto operator<=>(const Variables&) const = default;

private:
    std::optional<std::string> find(std::string_view name) const;
    std::string evaluate(std::string_view arguments) const;
    void takeShades(const Declaration& variable, const Declarations& siblings);

    std::map<std::string, std::string, std::less<>> values_;
};

inline bool isVariable(const Declaration& declaration) {
    return declaration.property.starts_with("--");
}

}  // namespace marivelle::artc
