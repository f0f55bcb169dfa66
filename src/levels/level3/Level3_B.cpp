/*
 * Dresses the dog on the first page and does its nails on the second. A chosen key goes three ways
 * in choose(): it is worn at once, opens the collar workshop, or becomes a nail tool in the hand.
 * Collar brushes and nail tools share that hand, so onUp() serves both. The second page is reached
 * through next(), by way of an offer the first time, and setNailScreen() and prev() move the dog,
 * the paws and the bottom panel together.
 */
#include "levels/level3/Level3_B.h"

#include <utility>

#include "stage/Stage.h"

namespace marivelle::level3 {
namespace {

constexpr double trayAwayY = 1000;
constexpr double bottomPanelY = 625;
constexpr double bottomPanelAwayY = 910;
constexpr Point dogPlace{246.5, 565};
constexpr int sparkleSoundGapFrames = 12;

constexpr std::array<TrayPage, 2> pages{{
    {"ObjectGroup1_Level3B", {0, trayY}},
    {"ObjectGroup2_Level3B", {0, 695}},
}};

constexpr std::array<HintPicture, 1> nailHint{{{"NailActivityHint_Level3"}}};

// The collar's last value is empty although the dog starts with "Collar_1", so a reset takes the
// collar off.
std::vector<Category> categoriesOf(const Breed& breed, PetOutfit& outfit) {
    return {
        {"btnPetDress", 1, breed.dresses, outfit.dress, ""},
        {"btnBelt",
         1,
         {.symbol = "ScrollMC_Collar_Level3B", .start = {505, 235}, .scrolls = false},
         outfit.collar,
         ""},
        {"btnCap",
         1,
         {.symbol = "ScrollMC_Cap_Level3B", .start = {505, 235}, .scrolls = false},
         outfit.cap,
         ""},
        {"btnNailpaint", 2, {"ScrollMC_Nailpaint_Level3B", {505, -185}, 205}, outfit.nailPaint, plain},
        {"btnNailart", 2, {"ScrollMC_Nailart_Level3B", {505, -200}, 210}, outfit.nailArt, plain},
    };
}

}  // namespace

Level3_B::Level3_B(LevelScene& level, const Breed& breed, PetOutfit& outfit)
    : OutfitScreen(
          level,
          {.symbol = "Level3_B",
           .pages = pages,
           .motion = {.nextTo = -210, .prevFrom = -500},
           .panel = {.panel = "BackPannel_Level3", .mask = "MaskMC_Level3", .busyWhilePanning = false}},
          categoriesOf(breed, outfit), trayAwayY),
      breed_(breed),
      outfit_(outfit),
      doll_(at("char"), outfit.slots()),
      paws_(clip()) {
    at("char").gotoAndStop(breed.key);
    scope.onRelease([this](const PointerEvent&) { onUp(); });
    scope.onTap([this](const PointerEvent& event) { onClick(event); });
    scope.onMove([this](const PointerEvent&) { paintNails(); });
}

Sparkles Level3_B::sparklesFor(std::string_view button) const {
    if (button == "btnPetDress") return {{170, 530, 145, 125}, 30};
    if (button == "btnBelt") return {breed_.collarArea, 10};
    if (button == "btnCap") return {breed_.capArea, 15};
    if (button.starts_with("btnNail")) return {{45, 605, 380, 95}, 30};
    return {};
}

void Level3_B::resetChar() {
    // The close-up with the paws has its own labels, so paws_ must be shown or hidden before this
    // is called.
    const std::string_view rest = paws_.shown() ? "normal_1" : "normal";
    Clip& dog = at("char.pet");
    if (dog.label() != rest) dog.gotoAndPlay(rest);
}

void Level3_B::showLook() {
    doll_.refresh();
    // The left ear is drawn only while no cap is worn.
    at("char.pet.leftEar").visible = outfit_.cap.empty();
}

void Level3_B::giveExp() {
    const std::string_view laugh = paws_.shown() ? "laugh_1" : "laugh_tail";
    Clip& dog = at("char.pet");
    // A laugh already under way is left to play on, without a second sound.
    if (dog.label() == laugh) return;
    dog.gotoAndPlay(laugh);
    playEffects("dog_laugh");
}

void Level3_B::choose(const std::string& key) {
    if (current()->page == 2) return takeNailTool(key);
    current()->button == "btnBelt" ? openWorkshop(key) : wear(key);
}

// takeNailTool() sets sticky, the release that ends that same touch clears it and returns, and the
// next release sends the tool home. A collar brush is never sticky, so its first release sends it
// back.
void Level3_B::onUp() {
    // A nail tool is handed out by a release, and stays for the next touch.
    if (std::exchange(hand.sticky, false) || !hand.working()) return;
    hints.remove();
    // A nail tool has no resting place in the art, so it fades on its way, while a brush returns
    // to its spot.
    if (hand.holds(nailTool_)) scope.tween(hand.clip(), 0.5, {.alpha = 0});
    hand.flyHome();
    playEffects("drop");
}

void Level3_B::onClick(const PointerEvent& event) {
    if (tray.turning()) return;
    const std::string_view name = event.name();
    // Changing category takes any tool out of the hand first, since a nail tool belongs to the
    // category it came from.
    if (const Category* tapped = category(name)) {
        putToolAway();
        return pick(*tapped);
    }
    if (name == "btnNext") return next();
    if (name == "btnPrev") return prev();
    if (name == "btnReset") return reset();
    if (name == "BtnBack" || name == "BtnDone") return leaveWorkshop(name == "BtnDone");

    if (name == "btnClose") {
        putToolAway();
        playEffects("click");
        closePanel();
    } else if (name == "BtnYes") {
        playEffects("click");
        nailOffer_.reset();
        setNailScreen();
    } else if (name == "BtnSkip") {
        playEffects("click");
        level.createEndScreen();
    } else if (hand.holds(nailTool_) && name.starts_with("Nail") && name != current()->worn) {
        resetChar();
        selectedKey_ = name;
    }
}

void Level3_B::putToolAway() {
    hints.remove();
    hand.drop();
}

// Ignored while a tool is held. From page 1, the first call finds showPop_ true, clears it and
// opens the offer, and a later call goes straight to the nails. From the last page it ends the
// level.
void Level3_B::next() {
    if (hand.tool() != nullptr) return;
    pulse.stop();
    playEffects("click");
    if (tray.onLastPage()) return level.createEndScreen();
    removePanel();
    showArrows(false, false);
    scope.tween(tray.page(), 0.4, {.scale = 0, .alpha = 0}, Ease::cubicOut);
    if (!std::exchange(showPop_, false)) return setNailScreen();
    playEffects("popup_appear");
    nailOffer_ = makeView<DimmedPopup>(clip(), "DesignNail_Level3B");
}

// Undoes setNailScreen(): the panel slides out, the paws go, and the dog returns to its place at
// scale 1 without rotation.
void Level3_B::prev() {
    if (hand.tool() != nullptr) return;
    playEffects("click");
    scope.tween(at("bottomPannel"), 0.2, {.y = bottomPanelAwayY});
    paws_.hide();
    placeDog(dogPlace, 1, 0);
    showArrows(false, false);
    turnTo(1, [this] { showArrows(false, true); });
}

void Level3_B::reset() {
    putToolAway();
    playEffects("click");
    if (const Category* open = current()) {
        open->worn = open->bare;
        // The colour is kept apart from the collar, so it has to be cleared along with it.
        if (open->button == "btnBelt") outfit_.collarColour = plain;
        // Only the open coat is cleared, so resetting the nail art leaves the paint on.
        if (open->page == 2) paws_.clear(coat());
    }
    resetChar();
    showLook();
}

// The workshop reads the collar from the outfit as it is built, so the choice is stored first.
void Level3_B::openWorkshop(const std::string& collar) {
    playEffects("object_selected");
    resetChar();
    outfit_.collar = collar;
    outfit_.collarColour = plain;
    scope.tween(tray.page(), 0.2, {.y = trayAwayY}, Ease::cubicOut);
    scope.tween(at("btnNext"), 0.2, {.x = host().layout().nextPosX + 200}, Ease::cubicOut);
    closePanel();
    workshop_ = makeView<CollarWorkshop>(*this, outfit_);
}

void Level3_B::leaveWorkshop(bool done) {
    playEffects("click");
    putToolAway();
    workshop_.reset();
    // finish() has already stored the painted colour, so leaving by BtnBack has to take it away
    // again. The collar itself stays on either way.
    if (!done) outfit_.collarColour = plain;
    open(*category("btnBelt"));
    scope.tween(tray.page(), 0.2, {.y = trayY}, Ease::cubicOut);
    const Tween back = scope.tween(at("btnNext"), 0.2, {.x = host().layout().nextPosX}, Ease::cubicOut);
    // After BtnBack the pulse waits until btnNext has slid back to its place.
    if (!done) back.then([this] { pulseOn(); });
    highlight();
    countChoice();
}

void Level3_B::placeDog(Point position, double scale, double rotation) const {
    Clip& holder = at("char");
    holder.moveTo(position);
    holder.setScale(scale);
    holder.rotation = rotation;
}

// paws_.show() comes before resetChar(), which then picks "normal_1" and not "normal". The panel
// is set at 910 first, so that it always slides up from below to 625.
void Level3_B::setNailScreen() {
    turnTo(2, [this] { showArrows(true, true); });
    placeDog(breed_.closeUp, 2.899, 9.2);
    at("bottomPannel").y = bottomPanelAwayY;
    scope.tween(at("bottomPannel"), 0.2, {.y = bottomPanelY});
    paws_.show(breed_.key);
    resetChar();
}

// Needs an open nail category: current() is not checked, and any button but btnNailpaint counts as
// art.
Paws::Coat Level3_B::coat() const {
    return current()->button == "btnNailpaint" ? Paws::Coat::paint : Paws::Coat::art;
}

void Level3_B::takeNailTool(const std::string& key) {
    const bool paint = coat() == Paws::Coat::paint;
    // The home is the panel's x at the pointer's present height, so the tool flies back towards
    // the place it was taken from.
    nailTool_ = {.symbol = paint ? "Dnailpaint_Level3B" : "Dnailart_Level3B",
                 .home = {host().layout().panelPosX, stage().pointer().y},
                 .hint = paint ? Hint::btnNailpaint_Hint_Level3 : Hint::btnNailart_Hint_Level3,
                 .hintPictures = nailHint};
    playEffects("object_selected");
    hints.show(nailTool_);
    resetChar();
    selectedKey_ = key;
    Clip& tool = hand.take(nailTool_, nullptr);
    (paint ? tool.at("paint_brush") : tool).gotoAndStop(key);
    hand.sticky = true;
}

// Runs on every move, but nothing is counted or worn until apply() reports success at the tool's
// tip.
void Level3_B::paintNails() {
    if (!hand.holds(nailTool_) || !paws_.apply(coat(), selectedKey_, hand.tipPoint())) return;
    current()->worn = selectedKey_;
    sparkle();
    pulseOn();
    // The empty task is only a timer: while it runs, further nails sparkle without the sound, so
    // quick strokes do not pile it up.
    if (!sparkleSoundGap_.running()) {
        playEffects("sparkle_effect_1");
        sparkleSoundGap_ = scope.afterFrames(sparkleSoundGapFrames, [] {});
    }
    // Each coat has its own count, so the cheer comes at the 8th and 16th success of one coat,
    // while five of paint and three of art bring none.
    if (++nailsDone_.at(static_cast<std::size_t>(coat())) % 8 == 0) fx.playRandomExp();
    hints.learn(nailTool_);
    countChoice();
}

}  // namespace marivelle::level3
