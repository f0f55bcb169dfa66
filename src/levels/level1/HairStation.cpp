/*
 * Opens the list of hairstyles on the first press and passes each choice through the look state to
 * the face.
 */
#include "levels/level1/HairStation.h"

namespace marivelle::level1 {
namespace {

constexpr PanelStyle style{.panel = "HairPannel_Level1", .mask = "MaskMC_Level1", .slideSeconds = 0.3};
constexpr ItemList hairstyles{.symbol = "ScrollMC_Level1", .start = {550.35, 213.15}};
constexpr Rect hairArea{130, 150, 170, 250};

}  // namespace

void HairStation::press(const PointerEvent& event) {
    // Once the panel exists, further presses are ignored, so a second one is not laid over it.
    if (event.name() != firstItem() || panel_) return;
    panel_ =
        makeView<ItemPanel>(screen, style, hairstyles, [this](const std::string& hair) { choose(hair); });
    screen.fx.sparkleArea = hairArea;
}

void HairStation::choose(const std::string& hair) {
    // Stored first, because both `dress` and `shineHair` read the hairstyle from the look state.
    look.currentHair = hair;
    face.dress();
    screen.playEffects("sparkle_effect_2");
    screen.fx.playRandomExp();
    face.shineHair();
}

}  // namespace marivelle::level1
