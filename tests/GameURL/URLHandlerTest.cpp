/*
 * Presses the three link buttons on a recording device and compares the pages requested, in the
 * order of the presses. Storage, device and handler are made anew for each set of portal codes, so
 * no code carries over to the next case.
 */
#include "GameURL/URLHandler.h"

#include <gmock/gmock.h>

#include "platform/MemoryStorage.h"
#include "platform/RecordingDevice.h"

namespace marivelle {
namespace {

using Pages = std::vector<std::string>;

const LinkSettings settings{
    "http://gp",
    "http://apps",
    "http://azs",
    "http://krv/more",
    "http://krv",
    "http://mzd",
    "salon",
    "Game GP http://gp/game\nGame APPS\nGame KRV http://krv/game\nOther APPS http://apps/other"};

/// What the rate button, the more-games button and the logo open.
Pages buttonsOpen(const LinkSettings& links, const Pages& portals, std::string_view product = "Game") {
    MemoryStorage storage;
    RecordingDevice device(storage, {});
    URLHandler handler(device, links);
    for (const auto& code : portals) handler.setPortal(code);
    handler.getGameLink(product);
    handler.openAPKMoreGames();
    handler.openMainSiteURL();
    return device.requests().pages;
}

TEST(URLHandler, ThePortalCodeChoosesThePages) {
    const std::pair<Pages, Pages> cases[] = {
        {{}, {"http://gp/game", "http://gp", "http://mzd"}},
        {{"APPS"}, {"http://apps", "http://apps", "http://mzd"}},
        {{"AZS"}, {"http://azs", "http://azs", "http://mzd"}},
        {{"KRV"}, {"http://krv/game", "http://krv/more", "http://krv"}},
        {{"MZD"}, {"http://mzd/salon-games", "http://mzd/salon-games", "http://mzd"}},
        {{"KRV", "gp"}, {"http://krv/more", "http://krv/more", "http://krv"}},
    };
    for (const auto& [portals, pages] : cases) EXPECT_EQ(buttonsOpen(settings, portals), pages);
}

TEST(URLHandler, AnUnknownProductOpensTheMoreGamesPage) {
    // Product names are matched by case: `game` misses the table's `Game`. The front page is the
    // rate button's, which is pressed first.
    EXPECT_EQ(buttonsOpen(settings, {}, "game").front(), "http://gp");
}

TEST(URLHandler, AnUnsetAddressOpensNothing) {
    for (const char* code : {"GP", "MZD"}) EXPECT_EQ(buttonsOpen({}, {code}), Pages{});
}

TEST(URLHandler, TheBuildsTableHoldsThisGame) {
    EXPECT_NE(GameURL(buildSettings().links.gameLinks).page(ownProductKey, "GP"), "");
}

}  // namespace
}  // namespace marivelle
