#pragma once

#include <span>
#include <string>
#include <vector>

#include "levels/common/ItemPanel.h"
#include "levels/common/StepScreen.h"
#include "levels/common/Tray.h"

namespace marivelle {

/// One kind of thing to wear: its tray button, its list, and its place in the look state.
struct Category {
    std::string_view button;
    int page = 1;
    ItemList list;
    std::string& worn;
    std::string_view bare;  ///< What Reset puts there.
};

/// A button of the tray that opens no list, but to which the pulse leads all the same.
struct TrayTool {
    std::string_view button;
    int page = 1;
};

/// Where sparkles are scattered, and how many live at once.
struct Sparkles {
    Rect area = Effects::figureArea;
    std::size_t cap = 30;
};

/// A step screen whose tray holds categories, each of which opens a list of items. It owns the panel, the
/// pulse that leads from one category to the next and the pacing of reactions; which input does what, and
/// when, is for the level to say.
class DressUpScreen : public StepScreen {
protected:
    struct Setup {
        std::string_view symbol;
        std::span<const TrayPage> pages;
        TrayMotion motion;
        PanelStyle panel;
        bool slidesOutToSwitch = true;  ///< Or else one list gives way to the next at once.
        std::span<const TrayTool> tools{};
    };

    DressUpScreen(LevelScene& level, const Setup& setup, std::vector<Category> categories);

    /// A tile of the open list was tapped.
    virtual void choose(const std::string& key) = 0;
    /// Where sparkles belong while that category's button is the current one; empty for none.
    virtual Sparkles sparklesFor(std::string_view button) const = 0;

    /// Null if that is not the name of a category's button.
    const Category* category(std::string_view button) const;
    /// The category opened last. Close forgets it; a page turn does not.
    const Category* current() const { return current_; }
    bool isOpen(const Category& category) const { return panel_ && current_ == &category; }
    /// A list is on its way in, or giving way to another. One that is closing holds nothing up.
    bool busy() const { return panel_ && current_ != nullptr && panel_->busy(); }

    /// Brings in the category's list, with a panel if there is none. Lists are deaf while a tool is held.
    void open(const Category& category);
    /// Answers a category's button: stops the pulse and, unless its list is open, opens it with a click.
    void pick(const Category& category);
    void closePanel();
    void removePanel() { panel_.reset(); }
    /// Removes the panel, and makes all the categories of the new page unused again.
    void turnTo(int page, Action arrived);
    void showArrows(bool prev, bool next) const;
    /// Shows the first of these pages at once, in place of the tray's own.
    void restartTray(std::span<const TrayPage> pages);

    /// Marks the current category as used, and pulses the first of this page that is not, or else Next.
    void pulseOn() { pulsePast(current_ != nullptr ? current_->button : ""); }
    /// The same for any button of the page.
    void pulsePast(std::string_view button);
    /// Counts one choice. The first is due a reaction, and after it one in every 1 to 5.
    bool reactionDue();
    /// Scatters sparkles over the current category's place for 25 frames, or for what is left of a run.
    void sparkle() { sparkleFor(current_ != nullptr ? current_->button : ""); }
    void sparkleFor(std::string_view button);

    Tray tray;

private:
    void setCurrent(const Category* category);
    void placeSparkles(std::string_view button);
    void listUnused();

    PanelStyle style_;
    bool slidesOutToSwitch_;
    std::vector<Category> categories_;
    const Category* current_ = nullptr;
    std::span<const TrayTool> tools_;
    std::vector<std::string_view> unused_;
    Owned<ItemPanel> panel_;
    int choicesToReaction_ = 1;
};

}  // namespace marivelle
