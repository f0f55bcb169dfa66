#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace marivelle::artc {

struct Declaration {
    std::string property;
    std::string value;
};

using Declarations = std::vector<Declaration>;

/// Reads "fill: red; --c: blue". Throws BadValue.
Declarations parseDeclarations(std::string_view text);

/// The little of CSS that the art uses: rules for single class names, and variables on ":root".
class StyleSheet final {
public:
    /// Adds rules that win over the earlier ones. The text starts on that line of that file.
    void read(std::string text, const std::string& file, int line);

    const Declarations& root() const { return root_; }

    /// What the classes declare, weakest first. Throws BadValue for a class with no rule.
    Declarations select(std::string_view classNames) const;

private:
    void addRule(std::string_view selectors, std::string_view block);

    Declarations root_;
    std::vector<Declarations> rules_;
    std::multimap<std::string, std::size_t, std::less<>> rulesByClass_;
};

}  // namespace marivelle::artc
