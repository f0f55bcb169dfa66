#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/common/ItemPanel.h"
#include "levels/common/StepScreen.h"
#include "levels/common/Tray.h"

namespace marivelle::level5 {

/// What the dress-up and the salon share: a tray on which nothing is required, whose pulse walks through the
/// buttons not yet used, a side panel of lists, and short bursts of sparkles.
class RoyalScreen : public StepScreen {
protected:
    struct SparkleRegion {
        Rect area = Effects::figureArea;
        std::size_t cap = 30;
    };

    RoyalScreen(LevelScene& level, std::string_view symbol);

    /// Whether presses and taps are ignored for now.
    virtual bool locked() const;
    /// A tap on anything but Next, Prev, Close and Reset.
    virtual void tapped(const std::string& name) = 0;
    virtual void choose(const std::string& key) = 0;
    virtual void resetCategory() = 0;
    /// Next on the last page.
    virtual void finish() = 0;
    virtual SparkleRegion sparkleRegion() const = 0;

    /// Shows the first of these pages at once, in place of any other.
    void layTray(std::span<const TrayPage> pages);
    Clip& page() const { return tray_->page(); }
    /// Moves the pulse on to the page's first button that has not been used, or else to Next.
    void pulsePast(std::string_view button);

    /// The button whose list is open; empty if there is none.
    const std::string& category() const { return category_; }
    void openList(std::string_view button, const ItemList& list);

    /// Chimes, and sparkles for 25 frames unless it already does.
    void sparkle(Range xVel, Range yVel);

private:
    void onTap(const std::string& name);
    void turn(int pages);
    void listButtons();
    void closeList();

    std::optional<Tray> tray_;
    std::vector<std::string> unused_;
    Owned<ItemPanel> panel_;
    std::string category_;
    std::string spark_;
    Particles sparks_;
    Task sparkling_;
};

}  // namespace marivelle::level5
