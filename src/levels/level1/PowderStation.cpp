/*
 * Runs the page for concealer and compact powder, where both build up in small dabs as the tool
 * moves over the face. The concealer ends in a flag in the shared Look, while the powder keeps an
 * amount for each shade there. The powder case must be pressed first to open its panel; after that
 * a shade can be picked or the brush taken.
 */
#include "levels/level1/PowderStation.h"

#include <algorithm>

#include "levels/level1/HintPictures.h"

namespace marivelle::level1 {
namespace {

constexpr Tool concealer{.item = "concealer",
                         .symbol = "Dconcealer_Level1",
                         .home = {106.1, 699},
                         .turn = -29,
                         .runs = true,
                         .hint = Hint::concealerHint_Level1,
                         .hintPictures = cheekHint};
constexpr Tool powderBrush{.item = "compactPowder.compactPowderBrush",
                           .symbol = "DcompactPowder_Level1",
                           .home = {380.5, 772.4},
                           .away = Away::hidden,
                           .turn = 93.7862,
                           .hint = Hint::powderHint_Level1,
                           .hintPictures = cheekHint};

// From 0, a shade needs 14 dabs: 13 give 0.39, and the last is cut off at 0.4.
constexpr double dab = 0.03;
constexpr double fullPowder = 0.4;

}  // namespace

// Neither leads on: the concealer pulses as the page comes, and that is all. It is done once for the look,
// while each shade brushed on in full is cheered once on this screen, as the screen notes.
std::string_view PowderStation::firstItem() const {
    return concealer.item;
}

PowderStation::PowderStation(Level1_A& owner)
    : FaceStation(owner),
      tasks_(owner,
             {{.tool = &concealer,
               .flag = &look.concealerActivityCompleted,
               .ends = {.leadsOn = false, .exclaims = true, .sendsHome = true}},
              {.tool = &powderBrush, .ends = applauded}},
             TaskList::Landing::quiet) {
    showShade();
}

// The case and the brush in it show the same shade, so both change together.
void PowderStation::showShade() {
    screen.item("compactPowder.colorMC").gotoAndStop(look.currentCompactPowder);
    screen.item(powderBrush.item).gotoAndStop(look.currentCompactPowder);
}

void PowderStation::press(const PointerEvent& event) {
    if (event.name() == concealer.item) {
        screen.take(concealer);
        screen.moveCntr.reset();
    } else if (!panel_) {
        if (event.name() != "compactPowder") return;
        // Lets the brush inside the case be pressed by itself from now on.
        event.target.input = Input::parts;
        panel_ = makeView<SidePanel>(screen, "CompactPowderPannel_Level1");
    } else if (panel_->offers(event.target)) {
        look.currentCompactPowder = event.name();
        showShade();
        screen.fx.showSparkle({324.4, 712.5}, 2);
    } else if (event.name() == "compactPowderBrush") {
        takeBrush();
    }
}

// Alone among the tools, this one leaves the pulse running: the concealer may still be waiting.
void PowderStation::takeBrush() {
    screen.hints.show(powderBrush);
    // The brush in the hand has its own clip, which must be set to the current shade too.
    hand.take(powderBrush, &screen.item(powderBrush.item)).gotoAndStop(look.currentCompactPowder);
}

void PowderStation::move(const PointerEvent& event) {
    // The concealer counts by its tip, the powder brush by the pointer.
    if (!onFace(hand.holds(concealer) ? hand.tipPoint() : event.position)) return;
    screen.rubSound.play();
    hand.holds(concealer) ? conceal() : powder();
}

void PowderStation::conceal() {
    Clip& tint = face.concealer();
    // From 0, 34 dabs would reach 1.02, hence the reset to exactly 1 below.
    if (screen.moveCntr.every(5) && tint.alpha < 1) tint.alpha += dab;
    // Once the task is done, further rubbing does not report it again.
    if (tint.alpha < 1 || tasks_.done(concealer)) return;
    tint.alpha = 1;
    tasks_.finish(concealer);
}

// The chosen shade comes on as the others wear off.
void PowderStation::powder() {
    // The shade's place in powderShades picks its amount, so "compactPowder3" gives index 1. A
    // name not in the list gives 3, and at() throws.
    double& chosen =
        look.powder.at(std::ranges::find(powderShades, look.currentCompactPowder) - powderShades.begin());
    // The other shades fade only in this branch, so they stop changing once the chosen one is
    // full.
    if (screen.moveCntr.every(5) && chosen < fullPowder) {
        for (double& other : look.powder) {
            if (&other != &chosen && other >= 0) other -= dab;
        }
        chosen = std::min(chosen + dab, fullPowder);
        face.showPowder();
    }
    if (chosen < fullPowder) return;
    screen.hints.learn(powderBrush);
    // Reached on every further move at full strength, so the screen's answer keeps the cheer from
    // repeating.
    if (screen.notePowderApplied(look.currentCompactPowder)) tasks_.celebrate(powderBrush);
}

}  // namespace marivelle::level1
