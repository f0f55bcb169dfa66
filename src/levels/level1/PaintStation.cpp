/*
 * Runs one make-up page for brows, lids, lashes or lips, with everything that differs between them
 * held in a table of kits. A press opens the panel, picks a look or takes the brush or eraser;
 * taking a tool arms the touch zones and starts a painting on the face. Moves then paint and use
 * up zones, and when none are left the new look is written into the shared Look. Putting the tool
 * back ends the painting, finished or not.
 */
#include "levels/level1/PaintStation.h"

#include <algorithm>

#include "levels/level1/HintPictures.h"

namespace marivelle::level1 {

// Stations keep a reference to their kit and hand out pointers to its two tools, so kits must live
// as long as the program, as the constexpr table does.
struct PaintStation::Kit {
    std::string_view item;  ///< The tool on the tray, or the case that it lies in.
    std::string_view panel;
    Tool brush;
    Tool eraser;
    std::string_view areas;  ///< The stem of the two areas in which it paints.
    std::string_view zones;  ///< The stem of the zones that it must touch.
    int zoneCount;
    bool zonesMirrored;  ///< The right side has as many again, with doubled numbers: 11, 22, ...
    double strokeWidth;
    Point sparkle;
    double sparkleScale;
};

namespace {

// In the order of Makeup.
constexpr auto kits = std::to_array<PaintStation::Kit>({
    {.item = "eyebrowPencil",
     .panel = "EyebrowPannel_Level1",
     .brush = {.item = "eyebrowPencil",
               .symbol = "DeyebrowPencil_Level1",
               .home = {124.15, 761.05},
               .away = Away::blank,
               .turn = 74,
               .hint = Hint::eyebrowPencilHint_Level1,
               .hintPictures = browHint},
     .eraser = {.item = "reset", .symbol = "DeyebrowEraser_Level1", .home = {385.75, 746.75}},
     .areas = "hitEyebrow",
     .zones = "e",
     .zoneCount = 8,
     .zonesMirrored = true,
     .strokeWidth = 40,
     .sparkle = {124.4, 727.5},
     .sparkleScale = 1},
    {.item = "eyeshadow",
     .panel = "EyeshadowPannel_Level1",
     .brush = {.item = "eyeshadow.eyeshadowBrush",
               .symbol = "DeyeshadowBrush_Level1",
               .home = {111.85, 794},
               .away = Away::hidden,
               .turn = -120,
               .shutsEyes = true,
               .hint = Hint::eyeshadowHint_Level1,
               .hintPictures = lidHint},
     .eraser =
         {.item = "reset", .symbol = "DeyeshadowEraser_Level1", .home = {385.6, 747.1}, .shutsEyes = true},
     .areas = "hitEyeshadow",
     .zones = "es",
     .zoneCount = 30,
     .zonesMirrored = false,
     .strokeWidth = 20,
     .sparkle = {109.4, 706.25},
     .sparkleScale = 2},
    {.item = "mascara",
     .panel = "MascaraPannel_Level1",
     .brush = {.item = "mascara.mascaraBrush",
               .symbol = "DmascaraBrush_Level1",
               .home = {108.3, 710.9},
               .away = Away::hidden,
               .turn = -28,
               .hint = Hint::mascaraHint_Level1,
               .hintPictures = lashHint},
     .eraser = {.item = "reset", .symbol = "DmascaraEraser_Level1", .home = {385.9, 746.45}},
     .areas = "hitEyeshadow",
     .zones = "m",
     .zoneCount = 8,
     .zonesMirrored = true,
     .strokeWidth = 30,
     .sparkle = {88.6, 673.65},
     .sparkleScale = 1},
    {.item = "lipstick",
     .panel = "LipstickPannel_Level1",
     .brush = {.item = "lipstick",
               .symbol = "Dlipstick_Level1",
               .home = {88.15, 734.95},
               .away = Away::blank,
               .turn = -30,
               .hint = Hint::lipstickHint_Level1,
               .hintPictures = lipHint},
     .eraser = {.item = "reset", .symbol = "DlipstickEraser_Level1", .home = {385.55, 747}},
     .areas = "hitLips",
     .zones = "l",
     .zoneCount = 10,
     .zonesMirrored = false,
     .strokeWidth = 20,
     .sparkle = {88.6, 673.65},
     .sparkleScale = 1},
});

// For the brows, with 8 mirrored zones, this gives 16 names: the plain numbers, then "e11", "e22"
// and so on up to "e88".
std::vector<std::string> zoneNames(const PaintStation::Kit& kit) {
    std::vector<std::string> names = numbered(kit.zones, kit.zoneCount);
    // The flag sits in the loop condition, so an unmirrored kit adds nothing here.
    for (int i = 1; kit.zonesMirrored && i <= kit.zoneCount; ++i) {
        names.push_back(std::string(kit.zones) + std::to_string(i * 11));
    }
    return names;
}

}  // namespace

// kit_ has to be set before tasks_, which takes the addresses of its tools. paint_ refers to the
// entry inside look, so a choice or a finished look is stored there at once.
PaintStation::PaintStation(Level1_A& owner, Makeup kind)
    : FaceStation(owner),
      kind_(kind),
      kit_(kits.at(static_cast<std::size_t>(kind))),
      paint_(look.paint(kind)),
      tasks_(owner,
             {{.tool = &kit_.brush, .ends = {.brief = true, .exclaims = true, .sendsHome = true}},
              {.tool = &kit_.eraser, .ends = {.brief = true, .sendsHome = true}}},
             TaskList::Landing::quiet) {
    screen.item(kit_.item).gotoAndStop(paint_.chosen);
}

std::string_view PaintStation::firstItem() const {
    return kit_.item;
}

// The order of the tests matters. The eraser works with or without a panel, but the brush can be
// taken only once the panel is open. For brows and lips the item and the brush have the same name,
// so the first press opens the panel and a later one takes the tool.
void PaintStation::press(const PointerEvent& event) {
    if (event.name() == kit_.eraser.item) {
        take(kit_.eraser);
    } else if (!panel_) {
        if (event.name() == kit_.item) openPanel();
    } else if (panel_->offers(event.target)) {
        // Picking a look changes only what the brush would paint; worn stays until a painting is
        // finished.
        paint_.chosen = event.name();
        screen.item(kit_.item).gotoAndStop(paint_.chosen);
        screen.fx.showSparkle(kit_.sparkle, kit_.sparkleScale);
    } else if (&event.target == &screen.item(kit_.brush.item)) {
        take(kit_.brush);
        hand.clip().gotoAndStop(paint_.chosen);
    }
}

void PaintStation::openPanel() {
    // True for lids and lashes, whose brush lies inside a case, as "eyeshadow.eyeshadowBrush" does
    // in "eyeshadow". The case must let its parts be pressed, or press() would never see the brush
    // as the target.
    const bool cased = kit_.item != kit_.brush.item;
    if (cased) screen.item(kit_.item).input = Input::parts;
    panel_ = makeView<SidePanel>(screen, kit_.panel);
}

// The answer depends on the hand: anything but the brush counts as the eraser, which leads to the
// bare look.
std::string_view PaintStation::goal() const {
    return hand.holds(kit_.brush) ? std::string_view(paint_.chosen) : bareLook(kind_);
}

void PaintStation::take(const Tool& tool) {
    // The tool must be in the hand before goal() is asked. If the look is already worn, as with
    // the eraser on "lipstick1", painter_ stays null and moves do nothing.
    screen.take(tool);
    if (goal() == paint_.worn) return;
    zones_.arm(screen.clip(), zoneNames(kit_));
    painter_ = &face.beginPainting(kind_, goal(), kit_.strokeWidth);
}

void PaintStation::move(const PointerEvent& event) {
    // Brows are painted without the pointer being pressed; the other kinds need it held down.
    if (painter_ == nullptr || !(event.pressed || kind_ == Makeup::brows)) return;
    const Point tip = hand.tipPoint();
    const auto holdsTip = [&](const std::string& area) { return screen.at(area).holds(tip); };
    // The tool's tip, not the pointer, must lie in one of the two areas; elsewhere nothing is
    // painted and no zone is used up.
    if (std::ranges::none_of(numbered(kit_.areas, 2), holdsTip)) return;

    screen.rubSound.play();
    painter_->paint(event.position, tip);
    hand.sticky = true;
    zones_.consume(hand.tip());
    if (zones_.done()) finish();
}

void PaintStation::finish() {
    // Stored before the cheer, while the hand still holds the tool that goal() looks at.
    paint_.worn = goal();
    tasks_.celebrate(*hand.tool());
}

void PaintStation::putBack(const Tool& /*tool*/) {
    // The painter belongs to the face, so the pointer is dropped before the painting ends. An
    // unfinished painting leaves worn as it was.
    painter_ = nullptr;
    face.endPainting();
}

}  // namespace marivelle::level1
