#pragma once

#include <functional>
#include <map>
#include <string>

namespace marivelle {

/// Where the game's outgoing links lead. An empty address opens nothing.
struct LinkSettings {
    /// The pages that list the maker's games, in the three stores and on the first web portal.
    std::string GPMore, APPSMore, AZSMore, KRVMore;
    /// The home pages of the first web portal and of the family web portal.
    std::string KRVLogo, MZDLogo;
    /// The game's category word on the family web portal.
    std::string CATEGORY;
    /// The link table, one cell a line: product key, portal code and address, set apart by blanks.
    std::string gameLinks;
    /// The maker's company site and the product family's brand site.
    std::string makerSite, brandSite;
};

/// What a build fixes. The values come from the CMake cache; CMakeLists.txt in this folder lists them.
struct BuildSettings {
    std::string version;
    /// "android", "ios" or "amz".
    std::string osType;
    /// By platform type.
    std::map<std::string, std::string, std::less<>> trackingIds;
    LinkSettings links;
};

BuildSettings buildSettings();

}  // namespace marivelle
