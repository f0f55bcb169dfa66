/*
 * Sorts the taps of a screen with a paged tray: four fixed buttons are handled here, and any other
 * name goes on to the derived class. Each tap first asks locked(), which a derived class can
 * widen, so none is handled during a turn of the tray or while a tool is out.
 */
#include "levels/level5/RoyalScreen.h"

namespace marivelle::level5 {

ItemList listOf(const LevelScene& level, std::string_view symbol, double startY, double endY, bool scrolls) {
    return {symbol, {level.host().layout().panelPosX + 200, startY}, endY, scrolls};
}

RoyalScreen::RoyalScreen(LevelScene& level, std::string_view symbol, std::span<const TrayPage> pages,
                         std::vector<Category> categories, EarlyTap earlyTap, std::span<const TrayTool> tools)
    : DressUpScreen(level,
                    {.symbol = symbol,
                     .pages = pages,
                     .motion = {.leaveSeconds = 0.4},
                     .panel = {.panel = "BackPannel_Level5",
                               .mask = "MaskMC_Level5",
                               .insetShare = 6,
                               .choosesWhilePanning = earlyTap == EarlyTap::chooses},
                     .tools = tools},
                    std::move(categories)) {
    scope.onTap([this](const PointerEvent& event) {
        if (!locked()) onTap(event.name());
    });
}

bool RoyalScreen::locked() const {
    return tray.turning() || hand.tool() != nullptr || busy();
}

void RoyalScreen::onTap(const std::string& name) {
    if (name != "btnNext" && name != "btnPrev" && name != "btnClose" && name != "btnReset")
        return tapped(name);
    playEffects("click");
    if (name == "btnClose") return closePanel();
    if (name == "btnReset") {
        // Without a current category the tap makes its click and nothing more.
        if (current() != nullptr) reset(*current());
        return;
    }
    pulse.stop();
    removePanel();
    if (name == "btnPrev") return turnBy(-1);
    tray.onLastPage() ? finish() : turnBy(1);
}

void RoyalScreen::turnBy(int pages) {
    // Both arrows stay hidden until the turn is over. The page number is read only then, so going
    // from page 2 back to 1 leaves Next alone.
    showArrows(false, false);
    turnTo(tray.number() + pages, [this] { showArrows(tray.number() > 1, true); });
}

}  // namespace marivelle::level5
