#pragma once

#include "levels/common/DressUpScreen.h"

namespace marivelle::level5 {

/// A list that slides in from the edge at `startY` and then glides to `endY`.
ItemList listOf(const LevelScene& level, std::string_view symbol, double startY, double endY,
                bool scrolls = true);

/// What the dress-up and the salon share: nothing on the tray is required, and its arrows and the buttons
/// of the side panel act on a tap.
class RoyalScreen : public DressUpScreen {
protected:
    /// What becomes of a tap on a list that is still coming in.
    enum class EarlyTap { chooses, ignored };

    RoyalScreen(LevelScene& level, std::string_view symbol, std::span<const TrayPage> pages,
                std::vector<Category> categories, EarlyTap earlyTap, std::span<const TrayTool> tools = {});

    /// Whether presses and taps are ignored for now.
    virtual bool locked() const;
    /// A tap on anything but Next, Prev, Close and Reset.
    virtual void tapped(const std::string& name) = 0;
    virtual void reset(const Category& category) = 0;
    /// Next on the last page.
    virtual void finish() = 0;

private:
    void onTap(const std::string& name);
    void turnBy(int pages);
};

}  // namespace marivelle::level5
