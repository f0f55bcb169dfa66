#pragma once

#include <string>
#include <string_view>

#include "GameURL/GameURL.h"
#include "platform/Device.h"
#include "settings/BuildSettings.h"

namespace marivelle {

/// Opens the game's outgoing links in the store or web portal that the build is made for. One serves the
/// whole run, and starts with the portal "GP".
class URLHandler final {
public:
    URLHandler(Device& device, LinkSettings settings);

    /// "GP", "APPS", "AZS", "KRV" or "MZD". Any other code keeps the pages of the one before it.
    void setPortal(std::string_view code);

    /// Opens a product's own page, or the more-games page if it has none in this portal.
    void getGameLink(std::string_view product);
    void openAPKMoreGames() { device_.openAddress(playmoregamesURL_); }
    void openMainSiteURL() { device_.openAddress(mainsiteURL_); }
    /// Opens one of the addresses that are the same in every portal.
    void openFixedPage(std::string LinkSettings::*page) { device_.openAddress(settings_.*page); }

private:
    std::string categoryPage() const;

    Device& device_;
    LinkSettings settings_;
    GameURL gameURLS_;
    std::string portal_;
    std::string playmoregamesURL_;
    std::string mainsiteURL_;
};

}  // namespace marivelle
