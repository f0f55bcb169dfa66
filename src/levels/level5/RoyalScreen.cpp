#include "levels/level5/RoyalScreen.h"

namespace marivelle::level5 {
namespace {

constexpr PanelStyle panelStyle{.panel = "BackPannel_Level5", .mask = "MaskMC_Level5", .insetShare = 6};
constexpr int sparkleFrames = 25;

}  // namespace

RoyalScreen::RoyalScreen(LevelScene& level, std::string_view symbol)
    : StepScreen(level, symbol), spark_(level.symbol("Spark2")), sparks_(clip(), random()) {
    scope.onTap([this](const PointerEvent& event) {
        if (!locked()) onTap(event.name());
    });
}

bool RoyalScreen::locked() const {
    // A list that is closing holds nothing up.
    return tray_->turning() || hand.tool() != nullptr || (!category_.empty() && panel_->busy());
}

void RoyalScreen::onTap(const std::string& name) {
    if (name != "btnNext" && name != "btnPrev" && name != "btnClose" && name != "btnReset")
        return tapped(name);
    playEffects("click");
    if (name == "btnClose") return closeList();
    if (name == "btnReset") return resetCategory();
    pulse.stop();
    panel_.reset();
    category_.clear();
    if (name == "btnPrev") return turn(-1);
    tray_->onLastPage() ? finish() : turn(1);
}

void RoyalScreen::layTray(std::span<const TrayPage> pages) {
    if (tray_) page().remove();
    tray_.emplace(clip(), pages, 1, TrayMotion{.leaveSeconds = 0.4});
    at("btnPrev").visible = false;
    listButtons();
}

void RoyalScreen::turn(int pages) {
    at("btnNext").visible = at("btnPrev").visible = false;
    tray_->turnTo(tray_->number() + pages, [this] {
        at("btnNext").visible = true;
        at("btnPrev").visible = tray_->number() > 1;
    });
    listButtons();
}

void RoyalScreen::listButtons() {
    unused_.clear();
    for (const auto& child : page().children()) {
        if (!child->name.empty()) unused_.push_back(child->name);
    }
}

void RoyalScreen::pulsePast(std::string_view button) {
    std::erase(unused_, button);
    Clip& next = unused_.empty() ? at("btnNext") : page().at(unused_.front());
    if (pulse.target() != &next) pulse.start(next);
}

void RoyalScreen::openList(std::string_view button, const ItemList& list) {
    category_ = button;
    ItemList placed = list;
    placed.start.x = host().layout().panelPosX + 200;
    if (panel_) return panel_->swapTo(placed);
    panel_ = makeView<ItemPanel>(*this, panelStyle, placed, [this](const std::string& key) { choose(key); });
    panel_->accepts = [this] { return hand.tool() == nullptr; };
}

void RoyalScreen::closeList() {
    category_.clear();
    panel_->close([this] { panel_.reset(); });
}

void RoyalScreen::sparkle(Range xVel, Range yVel) {
    playEffects("sparkle_effect_1");
    if (sparkling_.running()) return;
    sparkling_ = scope.everyFrame([this, xVel, yVel, frames = 0]() mutable {
        const auto [area, cap] = sparkleRegion();
        sparks_.emit({.symbol = spark_,
                      .perFrame = 2,
                      .cap = cap,
                      .x = {area.x, area.right()},
                      .y = {area.y, area.bottom()},
                      .xVel = xVel,
                      .yVel = yVel,
                      .drag = 0.4,
                      .gravity = {-1, 1},
                      .scale = {0, 1},
                      .fade = 0.02});
        if (++frames < sparkleFrames) return;
        sparks_.clear();
        sparkling_.cancel();
    });
}

}  // namespace marivelle::level5
