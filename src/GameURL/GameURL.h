#pragma once

#include <map>
#include <string>
#include <string_view>

namespace marivelle {

/// This game's row in the link table.
inline constexpr std::string_view ownProductKey = "QKMarivelleMakeover";

/// The link table: where each of the maker's products has its page in each store and web portal.
class GameURL final {
public:
    /// One cell a line: product key, portal code and address, set apart by blanks.
    explicit GameURL(const std::string& cells);

    /// Empty if the product has no page there. Keys and codes match exactly.
    std::string page(std::string_view product, std::string_view portal) const;

private:
    std::map<std::pair<std::string, std::string>, std::string> pages_;
};

}  // namespace marivelle
