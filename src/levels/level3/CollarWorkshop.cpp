/*
 * Lets the player rub the plain collar away with a brush to show a coloured one. Pressing a brush
 * prepares a fresh painter and arms the zones, moves erase and consume them, and the last zone
 * leads to finish(), which stores the colour and frees the painter. The hand belongs to the screen
 * that opened the popup, so that screen handles the release of a brush.
 */
#include "levels/level3/CollarWorkshop.h"

#include <array>

namespace marivelle::level3 {
namespace {

constexpr double lineSize = 45;
constexpr std::string_view brushPrefix = "brush_";
constexpr std::array<HintPicture, 1> hintPictures{{{"CollarColoringHint_Level3"}}};

constexpr Tool brushAt(std::string_view item, double x) {
    return {.item = item,
            .symbol = "Dbrush_Level3B",
            .home = {x, 635},
            .turn = -20,
            .hint = Hint::btnBelt_Hint_Level3,
            .hintPictures = hintPictures};
}

constexpr std::array brushes{brushAt("brush_pink", 125), brushAt("brush_purple", 195),
                             brushAt("brush_red", 270), brushAt("brush_green", 345)};

// Drops the prefix, so "brush_pink" gives "pink", which serves both as a frame label and as the
// stored colour.
std::string_view colourOf(const Tool& brush) {
    return brush.item.substr(brushPrefix.size());
}

}  // namespace

CollarWorkshop::CollarWorkshop(StepScreen& screen, PetOutfit& outfit)
    : DimmedPopup(screen.clip(), "Collar_Painting_Level3B"), screen_(screen), outfit_(outfit) {
    at("popup.paint_collar").gotoAndStop(outfit.collar);
    at("popup.default_collar").gotoAndStop(outfit.collar);
    at("popup.BtnDone").visible = false;

    for (const Tool& brush : brushes) {
        // The handler keeps a reference to an element of brushes, which lives as long as the
        // program, so it stays valid after the loop.
        scope.on(at("popup").at(brush.item), PointerAction::press,
                 [this, &brush](const PointerEvent&) { takeBrush(brush); });
    }
    scope.onMove([this](const PointerEvent& event) { paint(event.position); });
    // Tints follow the hand on every frame, so a brush loses its tint however it leaves the hand.
    scope.everyFrame([this] {
        for (const Tool& brush : brushes)
            at("popup").at(brush.item).tint.amount = screen_.hand.holds(brush) ? 0.55 : 0;
    });
}

void CollarWorkshop::takeBrush(const Tool& brush) {
    if (screen_.hand.tool() != nullptr) return;
    screen_.playEffects("object_selected");
    screen_.hints.show(brush);
    screen_.hand.take(brush, nullptr).gotoAndStop(colourOf(brush));
    at("popup.BtnDone").visible = false;
    at("popup.paint_collar.collar").gotoAndStop(colourOf(brush));
    at("popup.default_collar").visible = true;
    // Each pick-up starts from a whole plain collar with all zones armed, so a stroke that was let
    // go halfway counts for nothing.
    painter_.emplace(lineSize).mask(at("popup.default_collar"), StrokeMask::erase);
    zones_.arm(at("popup"), numbered("hitErase", 5));
}

void CollarWorkshop::paint(Point pointer) {
    const Hand& hand = screen_.hand;
    // painter_ is used below without a check, so takeBrush() must have filled it before a brush
    // can work here.
    if (!hand.working() || !at("popup.paint_collar").holds(hand.tipPoint())) return;
    screen_.hints.learn(*hand.tool());
    painter_->paint(pointer, hand.tipPoint());
    zones_.consume(hand.tip());
    if (zones_.done()) finish();
}

void CollarWorkshop::finish() {
    screen_.playEffects("activity_completed");
    // The colour is read from the brush in hand, so this has to come before drop().
    outfit_.collarColour = colourOf(*screen_.hand.tool());
    Clip& done = at("popup.BtnDone");
    done.visible = true;
    done.setScale(0);
    scope.tween(done, 0.3, {.scale = 1}, Ease::backOut);
    screen_.hand.drop();
    at("popup.default_collar").visible = false;
    painter_.reset();
    screen_.fx.playRandomExp();
}

}  // namespace marivelle::level3
