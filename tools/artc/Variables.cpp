/*
 * Keeps an element's variables as finished text and puts them in place of var(). define stores
 * them one by one through substitute, which passes the inside of each bracket to evaluate, which
 * asks find and returns to substitute for a fallback. A shade that was not set by hand is not
 * stored: find derives it from its base when asked.
 */
#include "artc/Variables.h"

#include "artc/ArtError.h"
#include "artc/Shades.h"
#include "artc/Text.h"

namespace marivelle::artc {
namespace {

constexpr std::string_view call = "var(";

// The search starts just behind an opening bracket, hence depth 1, and passes over nested pairs:
// in "var(--a, var(--b))" it goes from 4 to the bracket at 17, not the one at 16.
std::size_t closingBracket(std::string_view text, std::size_t from) {
    for (int depth = 1; from < text.size(); ++from) {
        if (text[from] == '(') ++depth;
        if (text[from] == ')' && --depth == 0) return from;
    }
    throw BadValue("missing ')' in " + inQuotes(text));
}

}  // namespace

void Variables::define(const Declarations& declarations) {
    for (const Declaration& declaration : declarations) {
        if (!isVariable(declaration)) continue;
        // This and takeShades must run before the store, so that "--c: var(--c)" still finds the
        // old value and its shades.
        std::string value = substitute(declaration.value);
        takeShades(declaration, declarations);
        values_[declaration.property] = std::move(value);
    }
}

// A variable loses the hand-picked shades of its old colour, and "--c: var(--skin)" brings those of the skin.
void Variables::takeShades(const Declaration& variable, const Declarations& siblings) {
    const auto words = split(variable.value, "(),");
    const auto source = std::ranges::find_if(words, [&](auto word) { return knows(word); });
    for (const auto suffix : shadeSuffixes) {
        const std::string shade = variable.property + std::string(suffix);
        // A shade that the same block declares is left alone, since it may have been stored
        // already.
        if (std::ranges::count(siblings, shade, &Declaration::property) > 0) continue;
        const auto picked =
            source == words.end() ? values_.end() : values_.find(std::string(*source).append(suffix));
        // Once it is gone, find derives the shade from the new colour.
        if (picked == values_.end()) {
            values_.erase(shade);
        } else {
            values_[shade] = picked->second;
        }
    }
}

std::string Variables::substitute(std::string_view text) const {
    const auto start = text.find(call);
    if (start == text.npos) return std::string(text);
    const auto first = start + call.size();
    const auto end = closingBracket(text, first);
    return std::string(text.substr(0, start)) + evaluate(text.substr(first, end - first)) +
           substitute(text.substr(end + 1));
}

std::string Variables::evaluate(std::string_view arguments) const {
    const auto comma = arguments.find(',');
    const auto name = trimmed(arguments.substr(0, comma));
    if (auto value = find(name)) return *value;
    if (comma == arguments.npos) throw BadValue("unknown variable " + inQuotes(name));
    // Reached only for an unknown name, so an unknown variable in an unneeded fallback throws
    // nothing. Only the first comma cuts: "--a, rgb(1, 2, 3)" falls back to "rgb(1, 2, 3)".
    return substitute(trimmed(arguments.substr(comma + 1)));
}

std::optional<std::string> Variables::find(std::string_view name) const {
    if (const auto found = values_.find(name); found != values_.end()) return found->second;
    // The place in shadeSuffixes is also the value of Shade, so both must keep the same order.
    for (std::size_t shade = 0; shade < shadeSuffixes.size(); ++shade) {
        if (!name.ends_with(shadeSuffixes[shade])) continue;
        auto base = find(name.substr(0, name.size() - shadeSuffixes[shade].size()));
        if (!base || isOneOf(*base, {"none", "transparent"})) return base;
        return formatColour(shaded(parseColour(*base), static_cast<Shade>(shade)));
    }
    return std::nullopt;
}

}  // namespace marivelle::artc
