/*
 * Reads the small part of CSS that is supported and answers which declarations a list of classes
 * brings. Comments are blanked first, then the text is cut into rules, and each block is stored
 * once in reading order. Class names point to blocks by index, so the index also serves as the
 * rule's strength.
 */
#include "artc/StyleSheet.h"

#include <set>

#include "artc/ArtError.h"
#include "artc/Text.h"

namespace marivelle::artc {
namespace {

/// Line feeds stay, so that lines can still be counted.
void blankComments(std::string& text) {
    for (std::size_t start = 0; (start = text.find("/*", start)) != text.npos;) {
        // For a comment that is never closed, find gives npos, the minimum picks size - 2, and the
        // end becomes the end of the text.
        const auto end = std::min(text.find("*/", start + 2), text.size() - 2) + 2;
        std::replace_if(
            text.begin() + start, text.begin() + end, [](char c) { return c != '\n'; }, ' ');
    }
}

}  // namespace

Declarations parseDeclarations(std::string_view text) {
    Declarations declarations;
    for (const auto piece : split(text, ";")) {
        // Only the first colon separates, so a value may hold more of them. A piece without one
        // throws.
        const auto [property, value] = splitPair(piece, ':');
        declarations.push_back({std::string(property), std::string(value)});
    }
    return declarations;
}

void StyleSheet::read(std::string text, const std::string& file, int line) {
    blankComments(text);
    for (const auto rule : split(text, "}")) {
        try {
            const auto [selectors, block] = splitPair(rule, '{');
            addRule(selectors, block);
        } catch (const BadValue& mistake) {
            throw ArtError(file + ":" + std::to_string(line + std::count(text.c_str(), rule.data(), '\n')),
                           mistake.what());
        }
    }
}

void StyleSheet::addRule(std::string_view selectors, std::string_view block) {
    rules_.push_back(parseDeclarations(block));
    for (const auto selector : split(selectors, ",")) {
        if (selector == ":root") {
            root_.insert(root_.end(), rules_.back().begin(), rules_.back().end());
        } else if (selector.starts_with('.') && selector.find_first_of(" .>:#[+~", 1) == selector.npos) {
            // The search starts after the leading dot, so ".a.b" and ".a:hover" are refused. The
            // name is stored without its dot.
            rulesByClass_.emplace(selector.substr(1), rules_.size() - 1);
        } else if (selector != "symbol") {  // That rule is for browsers, which would clip symbols.
            throw BadValue("the selector " + inQuotes(selector) + " is not a single class name");
        }
    }
}

Declarations StyleSheet::select(std::string_view classNames) const {
    // The set puts rules in reading order and drops repeats. With ".a" as rule 0 and ".b" as rule
    // 1, class="b a" still yields 0 then 1, so ".b" wins.
    std::set<std::size_t> matching;
    for (const auto name : split(classNames)) {
        const auto [first, last] = rulesByClass_.equal_range(name);
        if (first == last) throw BadValue("unknown class " + inQuotes(name));
        for (auto entry = first; entry != last; ++entry) matching.insert(entry->second);
    }
    Declarations declarations;
    for (const auto rule : matching) {
        declarations.insert(declarations.end(), rules_[rule].begin(), rules_[rule].end());
    }
    return declarations;
}

}  // namespace marivelle::artc
