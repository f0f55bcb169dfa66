/*
 * Remembers the current portal with its two general addresses, and opens one of those or a page
 * from the link table on request.
 */
#include "GameURL/URLHandler.h"

namespace marivelle {

// The class must declare settings_ before gameURLS_: members are built in that order, and the
// table is read from the settings already moved in.
URLHandler::URLHandler(Device& device, LinkSettings settings)
    : device_(device), settings_(std::move(settings)), gameURLS_(settings_.gameLinks) {
    setPortal("GP");
}

void URLHandler::setPortal(std::string_view code) {
    struct Portal {
        std::string_view code;
        std::string moreGames;
        std::string mainSite;
    };
    const Portal portals[] = {
        {"GP", settings_.GPMore, settings_.MZDLogo},   {"APPS", settings_.APPSMore, settings_.MZDLogo},
        {"AZS", settings_.AZSMore, settings_.MZDLogo}, {"KRV", settings_.KRVMore, settings_.KRVLogo},
        {"MZD", categoryPage(), settings_.MZDLogo},
    };

    portal_ = code;
    for (const Portal& portal : portals) {
        if (portal.code != code) continue;
        playmoregamesURL_ = portal.moreGames;
        mainsiteURL_ = portal.mainSite;
    }
}

void URLHandler::getGameLink(std::string_view product) {
    const std::string page = gameURLS_.page(product, portal_);
    device_.openAddress(page.empty() ? playmoregamesURL_ : page);
}

std::string URLHandler::categoryPage() const {
    // Without both parts there is no address, instead of a stub such as "/dress-games" for an
    // empty MZDLogo and the category "dress".
    if (settings_.MZDLogo.empty() || settings_.CATEGORY.empty()) return "";
    return settings_.MZDLogo + '/' + settings_.CATEGORY + "-games";
}

}  // namespace marivelle
