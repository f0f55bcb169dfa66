#pragma once

#include <istream>

#include "Line.h"

namespace marivelle::soundc {

/// How to make one recording: a heading that names its symbol, and the layers indented below it.
struct Recipe {
    Line heading;
    std::vector<Line> layers;
};

std::vector<Recipe> readRecipes(std::istream& input);

}  // namespace marivelle::soundc
