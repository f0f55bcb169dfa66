#include "levels/level1/GlossStation.h"

#include "levels/level1/HintPictures.h"

namespace marivelle::level1 {
namespace {

constexpr std::string_view glossItem = "lipGloss";
constexpr Tool glossBrush{.item = "lipGloss.lipGlossBrush",
                          .symbol = "DlipGlossBrush_Level1",
                          .home = {106.3, 709.2},
                          .away = Away::hidden,
                          .turn = -28,
                          .hint = Hint::lipGlossHint_Level1,
                          .hintPictures = lipHint};
constexpr Tool eraser{.item = "reset", .symbol = "DlipGlossEraser_Level1", .home = {385.7, 746.35}};

}  // namespace

std::string_view GlossStation::firstItem() const {
    return glossItem;
}

GlossStation::GlossStation(Level1_A& owner)
    : FaceStation(owner),
      tasks_(owner,
             {{.tool = &glossBrush, .ends = applauded}, {.tool = &eraser, .ends = {.sendsHome = true}}},
             TaskList::Landing::quiet) {
    screen.item(glossItem).input = Input::parts;
}

void GlossStation::press(const PointerEvent& event) {
    if (event.name() == "lipGlossBrush") screen.take(glossBrush);
    if (event.name() == eraser.item) screen.take(eraser);
}

// The first coat is celebrated, and so is the last one to come off.
void GlossStation::move(const PointerEvent& /*event*/) {
    const Point tip = hand.tipPoint();
    const bool onLips = screen.at("hitLips1").holds(tip) || screen.at("hitLips2").holds(tip);
    if (!onLips || !screen.moveCntr.every(5)) return;

    screen.rubSound.play();
    tasks_.record(glossBrush);  // Either tool: the child has found the lips.
    screen.hints.learn(*hand.tool());
    const bool wasGlossy = face.glossy();
    face.stepGloss(hand.holds(glossBrush) ? 1 : -1);
    look.lipGlossDone = face.glossy();
    if (look.lipGlossDone != wasGlossy) tasks_.celebrate(*hand.tool());
}

// Only the brush is led back to, and only until the lips are found: the eraser's return leads nowhere.
void GlossStation::landed(const Tool& tool) {
    if (&tool == &glossBrush && !tasks_.done(glossBrush)) screen.pulseTo(firstItem());
}

}  // namespace marivelle::level1
