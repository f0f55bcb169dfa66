/*
 * Chooses the words, the heroine's pose and the frame of the text box by one test,
 * outfit.stylish(), made once at construction and kept for the moment she arrives.
 */
#include "levels/level3/EndScreen_Level3.h"

namespace marivelle::level3 {
namespace {

constexpr const char* pleased = "Thank you for the stylish makeover";
constexpr const char* glum = "I am not looking so pretty";

}  // namespace

EndScreen_Level3::EndScreen_Level3(LevelScene& level, const Outfit& outfit)
    : EndScreen(level, 259.25, 78, {outfit.stylish() ? pleased : glum, {370, 100, -187, -5, 32}}),
      doll_(at("char"), outfit.slots()),
      stylish_(outfit.stylish()) {}

void EndScreen_Level3::onCharCame() {
    at("char.figure").gotoAndPlay(stylish_ ? "delight" : "tense");
    at("tBox").gotoAndStop(stylish_ ? 2 : 1);
}

}  // namespace marivelle::level3
