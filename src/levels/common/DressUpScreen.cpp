/*
 * Leads the player through the categories of a tray by tying three things together: the current
 * category, the one panel that shows its list, and the buttons of this page not used yet. Picking
 * a category makes it current, moves the sparkles to its place and fills the panel. Using a button
 * strikes it off the list, and the pulse goes to the next one left. Turning or restarting the tray
 * builds that list anew.
 */
#include "levels/common/DressUpScreen.h"

#include <algorithm>

namespace marivelle {

DressUpScreen::DressUpScreen(LevelScene& level, const Setup& setup, std::vector<Category> categories)
    : StepScreen(level, setup.symbol),
      tray(clip(), setup.pages, 1, setup.motion),
      style_(setup.panel),
      slidesOutToSwitch_(setup.slidesOutToSwitch),
      categories_(std::move(categories)),
      tools_(setup.tools) {
    at("btnPrev").visible = false;
    listUnused();
}

// The pointer leads into `categories_`, which keeps its size after construction. `isOpen` compares
// addresses, so pass `open` and `pick` this entry and not a copy.
const Category* DressUpScreen::category(std::string_view button) const {
    const auto found = std::ranges::find(categories_, button, &Category::button);
    return found == categories_.end() ? nullptr : &*found;
}

void DressUpScreen::setCurrent(const Category* category) {
    current_ = category;
    placeSparkles(category != nullptr ? category->button : "");
}

void DressUpScreen::placeSparkles(std::string_view button) {
    const Sparkles sparkles = sparklesFor(button);
    fx.sparkleArea = sparkles.area;
    fx.sparkleCap = sparkles.cap;
}

void DressUpScreen::open(const Category& category) {
    setCurrent(&category);
    if (panel_) return slidesOutToSwitch_ ? panel_->swapTo(category.list) : panel_->show(category.list);
    panel_ =
        makeView<ItemPanel>(*this, style_, category.list, [this](const std::string& key) { choose(key); });
    panel_->accepts = [this] { return hand.tool() == nullptr; };
}

void DressUpScreen::pick(const Category& category) {
    pulse.stop();
    if (isOpen(category)) return;
    playEffects("click");
    open(category);
}

void DressUpScreen::closePanel() {
    setCurrent(nullptr);
    // With no current category, `busy` and `isOpen` are false at once, though the panel stays
    // until it has closed.
    if (panel_) panel_->close([this] { removePanel(); });
}

void DressUpScreen::turnTo(int page, Action arrived) {
    removePanel();
    tray.turnTo(page, std::move(arrived));
    // Has to follow the turn, because the list is built from the tray's page number.
    listUnused();
}

void DressUpScreen::showArrows(bool prev, bool next) const {
    at("btnPrev").visible = prev;
    at("btnNext").visible = next;
}

void DressUpScreen::restartTray(std::span<const TrayPage> pages) {
    tray.restart(pages);
    at("btnPrev").visible = false;
    listUnused();
}

void DressUpScreen::listUnused() {
    unused_.clear();
    const auto note = [this](const auto& entry) {
        if (entry.page == tray.number() && tray.page().find(entry.button)) unused_.push_back(entry.button);
    };
    // Tools are noted first, so the pulse leads to them before the categories.
    std::ranges::for_each(tools_, note);
    std::ranges::for_each(categories_, note);
}

void DressUpScreen::pulsePast(std::string_view button) {
    std::erase(unused_, button);
    Clip& next = unused_.empty() ? at("btnNext") : tray.page().at(unused_.front());
    // A brush reports every stroke, and a pulse that starts again each time would never sink.
    if (pulse.target() != &next) pulse.start(next);
}

bool DressUpScreen::reactionDue() {
    // The counter starts at 1, so the first choice reacts; if 3 is drawn then, two choices pass
    // and the third reacts.
    if (--choicesToReaction_ > 0) return false;
    choicesToReaction_ = random().whole(1, 5);
    return true;
}

void DressUpScreen::sparkleFor(std::string_view button) {
    placeSparkles(button);  // The place may depend on the item that has just been put on.
    fx.sprinkle(25);
}

}  // namespace marivelle
