/*
 * Runs the salon's tools from pickup to release. A tray button puts a tool in the screen's hand;
 * pointer moves then look for a nail, or the water, that it can work on, change the hand's look,
 * redraw it and report the use. Cuts, drops and flinches set a busy flag that holds off further
 * moves and the release until their animation clears it. The use count and the praise flag start
 * anew with each tool taken.
 */
#include "levels/level5/NailCare.h"

#include <algorithm>

#include "stage/Stage.h"

namespace marivelle::level5 {
namespace {

constexpr HintPicture nailArrows[]{{"LeftArrow_Level5", {251.25, 290.55}}};
constexpr HintPicture towelArrow[]{{"TowelArrow_Level5", {174.35, 522.55}}};

constexpr Tool nailTool(std::string_view button, std::string_view symbol, Point home, Away away, Hint hint) {
    Tool tool{.item = button,
              .symbol = symbol,
              .home = home,
              .away = away,
              .hint = hint,
              .hintPictures = nailArrows};
    if (hint == Hint::towelHint_Level5) tool.hintPictures = towelArrow;
    return tool;
}

constexpr Tool cutter = nailTool("btnNailCutter", "Drag_NailCutter_Level5B", {165, 730}, Away::hidden,
                                 Hint::nailCutterHint_Level5);
constexpr Tool filer =
    nailTool("btnNailFiler", "Drag_NailFiler_Level5B", {345, 745}, Away::hidden, Hint::nailFilerHint_Level5);
constexpr Tool dropper = nailTool("btnCuticleOil", "Drag_CuticleOil_Level5B", {135, 675}, Away::nextFrame,
                                  Hint::cuticleOilHint_Level5);
constexpr Tool towel =
    nailTool("btnTowel", "Drag_Towel_Level5B", {150, 740}, Away::hidden, Hint::towelHint_Level5);
constexpr Tool cotton =
    nailTool("btnCotton", "Drag_Cotton_Level5B", {320, 730}, Away::hidden, Hint::cottonHint_Level5);
constexpr Tool polishBrush = nailTool("btnNailPolish", "Drag_NailPolish_Level5B", {275, 740}, Away::nextFrame,
                                      Hint::nailPolishHint_Level5);
constexpr Tool artBrush =
    nailTool("btnNailArt", "Drag_NailArt_Level5B", {360, 745}, Away::unchanged, Hint::nailArtHint_Level5);
// Tools are told apart by address: the table points at the constants above, so an entry found here
// can be compared with &cutter and the rest.
constexpr std::array tools{&cutter, &filer, &dropper, &towel, &cotton, &polishBrush, &artBrush};

bool anyNail(const Nail& /*nail*/) {
    return true;
}
bool isFull(const Nail& nail) {
    return nail.trim == Trim::full;
}
bool needsFiling(const Nail& nail) {
    return nail.trim == Trim::cut;
}
bool needsWiping(const Nail& nail) {
    return nail.oil || nail.water;
}

}  // namespace

NailCare::NailCare(StepScreen& screen, SalonHand& hand, Events events)
    : screen_(screen), hand_(hand), events_(std::move(events)), scope_(screen.clip()) {}

void NailCare::take(Clip& button) {
    const auto* found = std::ranges::find(tools, button.name, &Tool::item);
    if (found == tools.end()) return;
    const Tool& tool = **found;
    const bool polishes = &tool == &polishBrush;
    // A brush whose key is still the default has nothing to put on, so the tap ends before the
    // click and the pickup.
    if ((polishes && hand_.look.polish == noPolish) || (&tool == &artBrush && hand_.look.art == noArt))
        return;

    screen_.playEffects("click");
    uses_ = 0;
    praised_ = false;
    Clip& clip = screen_.hand.take(tool, polishes ? &button.at("nailpolish") : &button);
    if (polishes) clip.gotoAndStop(hand_.look.polish);
    if (&tool == &artBrush) clip.gotoAndStop(hand_.look.art);
    if (&tool == &cutter) scope_.tween(clip, 0.5, {.rotation = 20 * hand_.mirror()}, Ease::cubicOut);
    if (&tool == &filer) scope_.tween(clip, 0.5, {.rotation = hand_.isRight() ? 180 : 75}, Ease::cubicOut);
    // The towel has work only on a wet hand, so otherwise it comes without a hint.
    if (&tool != &towel || hand_.look.wet) showHint(tool);
}

void NailCare::showHint(const Tool& tool) {
    screen_.hints.show(tool);
    for (const ClipPtr& hint : screen_.hints.shown()) {
        hint->scaleX = hand_.mirror();
        if (hand_.isRight()) hint->moveTo(&tool == &towel ? Point{248.35, 512.55} : Point{159.25, 295.05});
        // These two hints have a part for each nail, a1 to a5, and lose those of nails with
        // nothing to do. With only nails 0 and 2 cut, the filer keeps a1 and a3.
        if (&tool != &filer && &tool != &cotton) continue;
        const auto needsTool = &tool == &filer ? needsFiling : needsWiping;
        for (int nail = 0; nail < nailCount; ++nail) {
            if (!needsTool(hand_.look.nails[nail])) hint->at("a" + std::to_string(nail + 1)).remove();
        }
    }
}

void NailCare::move(Point pointer) {
    const Hand& held = screen_.hand;
    if (busy_ || !held.working()) return;
    if (held.holds(cutter)) cut();
    if (held.holds(filer)) file();
    if (held.holds(dropper)) dropOil();
    if (held.holds(towel)) dry(pointer);
    if (held.holds(cotton)) wipe();
    if (held.holds(polishBrush)) paint(&Nail::polish, hand_.look.polish);
    if (held.holds(artBrush)) paint(&Nail::art, hand_.look.art);
}

void NailCare::letGo() {
    if (busy_ || !screen_.hand.working()) return;
    // While some nail is still full, cut() does nothing at a nail that is already short. Letting
    // go over one plays the snip and the flinch, but changes no nail.
    if (screen_.hand.holds(cutter) && !allCut() && nailAtTool(std::not_fn(isFull))) {
        screen_.hand.clip().gotoAndPlay(2);
        flinch();
    }
    screen_.hand.flyHome();
    screen_.playEffects("drop");
    screen_.hints.remove();
}

std::optional<int> NailCare::nailAtTool(const Wanted& wanted) const {
    const Hand& held = screen_.hand;
    // These two work at a point, and only between their movements.
    const bool pointed = held.holds(cutter) || held.holds(dropper);
    if (pointed && held.clip().frame() != 1) return std::nullopt;
    // Reach and need are tested together, so a touched nail without the need does not hide its
    // neighbour: with the filer on nails 1 and 2, and nail 1 already filed, the result is 2.
    for (int nail = 0; nail < nailCount; ++nail) {
        const Clip& area = hand_.hitArea(nail);
        const bool reached = pointed ? area.holds(held.tipPoint()) : area.touches(held.tip());
        if (reached && wanted(hand_.look.nails[nail])) return nail;
    }
    return std::nullopt;
}

bool NailCare::allCut() const {
    return std::ranges::none_of(hand_.look.nails, isFull);
}

void NailCare::cut() {
    // With no full nail left the search below would find nothing, so the flinch is decided first.
    if (allCut() && nailAtTool(anyNail)) return flinch();
    const auto nail = nailAtTool(isFull);
    if (!nail) return;
    busy_ = true;
    screen_.hand.clip().gotoAndPlay(2);
    scope_.onceCue(screen_.hand.clip(), "snipped", [this] { busy_ = false; });
    screen_.playEffects("nail_cut_sound");
    sparkleOn(*nail);
    hand_.cut(*nail);
    tookEffect();
    // Only a full nail gets this far, so this holds once for a hand, at its last cut.
    if (allCut()) screen_.fx.playRandomExp();
}

void NailCare::flinch() {
    busy_ = true;
    hand_.flinch([this] { busy_ = false; });
}

void NailCare::file() {
    const auto nail = nailAtTool(needsFiling);
    if (!nail) return;
    hand_.look.nails[*nail].trim = Trim::filed;
    hand_.showNail(*nail);
    sparkleOn(*nail);
    tookEffect();
    praiseFifthUse();
}

void NailCare::dropOil() {
    const auto nail = nailAtTool([](const Nail& state) { return !state.oil; });
    if (!nail) return;
    busy_ = true;
    Clip& clip = screen_.hand.clip();
    // The drag stops so that the dropper stays by the nail while it plays; a hit area at (100,
    // 300) puts it at (160, 200). The cue hands it back to the pointer.
    scope_.stage().stopDrag();
    clip.moveTo(hand_.hitArea(*nail).position() + Point{60, -100});
    clip.gotoAndPlay(2);
    screen_.playEffects("oil_drop");
    tookEffect();
    praiseFifthUse();
    // The nail's number is copied because the cue can outlast this call. The oil is recorded only
    // at the cue, and busy_ keeps out a second drop until then.
    scope_.onceCue(clip, "dropped", [this, &clip, nail = *nail] {
        hand_.look.nails[nail].oil = true;
        hand_.showNail(nail);
        scope_.stage().startDrag(clip);
        busy_ = false;
    });
}

void NailCare::dry(Point pointer) {
    if (!hand_.wetAt(pointer)) return;
    screen_.playEffects("clean_by_towel");
    // Only the water on the hand goes. The nails keep their own water flags until the cotton or a
    // brush clears them.
    hand_.look.wet = false;
    hand_.show();
    events_.dried();
    tookEffect();
    screen_.fx.playRandomExp();
}

void NailCare::wipe() {
    const auto nail = nailAtTool(anyNail);
    if (!nail) return;
    // Touching any nail counts as learning the hint, even one with nothing to wipe.
    screen_.hints.learn(cotton);
    Nail& state = hand_.look.nails[*nail];
    if (!needsWiping(state)) return;
    state.oil = state.water = false;
    hand_.showNail(*nail);
    sparkleOn(*nail);
    tookEffect();
    praiseFifthUse();
}

void NailCare::paint(std::string Nail::*layer, const std::string& key) {
    const auto nail = nailAtTool(anyNail);
    if (!nail) return;
    Nail& state = hand_.look.nails[*nail];
    state.*layer = key;
    state.oil = state.water = false;
    hand_.showNail(*nail);
    sparkleOn(*nail);
    tookEffect();
    // The same nail can be painted again at every move, so the count alone does not prove five
    // nails: each must also differ from a fresh Nail in this layer. The exchange is tested last,
    // so praised_ is set only when the praise plays.
    const bool allPainted = std::ranges::count(hand_.look.nails, Nail{}.*layer, layer) == 0;
    if (++uses_ >= nailCount && allPainted && !std::exchange(praised_, true)) screen_.fx.playRandomExp();
}

void NailCare::sparkleOn(int nail) {
    screen_.playEffects("sparkle_effect_2");
    if (sparkle_ && sparkle_->onStage()) {
        // The art brush lets a sparkle finish, so that the design can be seen.
        if (screen_.hand.holds(artBrush)) return;
        sparkle_->moveTo(hand_.hitArea(nail).position());
        sparkle_->gotoAndPlay(2);
        return;
    }
    sparkle_ = screen_.fx.playOnce("SparkleEffect2_Level5", hand_.hitArea(nail).position()).share();
    sparkle_->setScale(1.5);
}

void NailCare::tookEffect() {
    // Needs a tool in the hand, since its pointer is dereferenced.
    const Tool& tool = *screen_.hand.tool();
    screen_.hints.learn(tool);
    events_.used(tool.item);
}

void NailCare::praiseFifthUse() {
    // The callers count a nail only once while the tool is held, so a fifth use means the whole
    // hand. Filing three nails, putting the filer back and then filing two gives a count of 2 and
    // no praise.
    if (++uses_ >= nailCount) screen_.fx.playRandomExp();
}

}  // namespace marivelle::level5
