/*
 * Parses the link table once, at construction, into a map that page() then searches by product and
 * portal together.
 */
#include "GameURL/GameURL.h"

#include <sstream>

namespace marivelle {

GameURL::GameURL(const std::string& cells) {
    std::istringstream lines(cells);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string product, portal, address;
        // A line with fewer than three words is skipped, further words are ignored, and the first
        // of two lines for the same pair wins.
        if (words >> product >> portal >> address) pages_.try_emplace({product, portal}, address);
    }
}

std::string GameURL::page(std::string_view product, std::string_view portal) const {
    const auto found = pages_.find({std::string(product), std::string(portal)});
    return found == pages_.end() ? "" : found->second;
}

}  // namespace marivelle
