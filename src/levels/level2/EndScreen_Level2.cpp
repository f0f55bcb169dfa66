/*
 * The one answer of Look::inkGone() picks both her words and her lips, so the two cannot disagree.
 */
#include "levels/level2/EndScreen_Level2.h"

namespace marivelle::level2 {
namespace {

constexpr const char* relieved = "Phew! All that ink is finally wiped off my face. Thank you so much!";
constexpr const char* messy = "I still look messy";

}  // namespace

// The base class is built before head_, so at() can already look up the clip that the head wraps.
EndScreen_Level2::EndScreen_Level2(LevelScene& level, Look& look)
    : EndScreen(level, 280, 64, {look.inkGone() ? relieved : messy, {370, 100, -187, -8, 23}}),
      head_(at("char.char"), look, random()) {
    head_.at("lips").gotoAndStop(look.inkGone() ? "happy" : "sad");
    okAppearsWithSound = false;
    scope.on(at("btnOK"), PointerAction::press, [this](const PointerEvent&) { playEffects("click"); });
}

}  // namespace marivelle::level2
