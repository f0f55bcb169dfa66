/*
 * Turns recipe text into recipes line by line: an unindented line opens a new one, and an indented
 * line joins the latest.
 */
#include "Recipe.h"

#include <stdexcept>

namespace marivelle::soundc {

std::vector<Recipe> readRecipes(std::istream& input) {
    std::vector<Recipe> recipes;
    for (std::string text; std::getline(input, text);) {
        const auto indent = text.find_first_not_of(' ');
        // The npos test comes first because a blank line has no text[indent] to look at.
        if (indent == std::string::npos || text[indent] == '#') continue;
        if (indent == 0) {
            recipes.push_back({Line(text), {}});
        } else if (recipes.empty()) {
            throw std::runtime_error("a layer before any heading: " + text);
        } else {
            recipes.back().layers.emplace_back(text);
        }
    }
    return recipes;
}

}  // namespace marivelle::soundc
