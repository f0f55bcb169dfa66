/*
 * Builds the closing face from the look state and picks her line by whether she was treated. It
 * then sets what Face's constructor does not: washed pimples, dirt that is gone, water drops and
 * the pout.
 */
#include "levels/level1/EndScreen_Level1.h"

namespace marivelle::level1 {
namespace {

constexpr const char* delighted = "Oh my! I look so pretty, thank you";
constexpr const char* untreated = "Whoops! I still need a good face treatment";

}  // namespace

EndScreen_Level1::EndScreen_Level1(LevelScene& level, const Look& look)
    : EndScreen(level, 280, 64, {look.treated() ? delighted : untreated, {370, 100, -187, -8, 26}}),
      face_(at("char.char"), look) {
    const bool showered = look.handShowerActivityCompleted;
    if (showered) face_.washPimples();
    if (showered || look.cottonBallActivityCompleted) face_.at("dirt").alpha = 0;
    // Showered but neither towelled nor wiped with cotton, she is still wet. Face's constructor
    // has blanked the drops, so they need a frame as well as alpha.
    if (showered && !look.towelActivityCompleted && !look.cottonBallActivityCompleted) {
        face_.at("waterDrops").gotoAndStop(1);
        face_.at("waterDrops").alpha = 1;
    }

    // Lips that the child has painted stay as she painted them, whatever the verdict.
    const bool bareLips = look.paint(Makeup::lips).worn == "lipstick1" && !face_.glossy();
    // Any lipstick but `lipstick1`, or a coat of gloss, rules out the pout even when she is
    // untreated.
    const bool pouts = bareLips && !look.treated();
    face_.at("pout").visible = pouts;
    face_.at("lips").visible = !pouts;
}

}  // namespace marivelle::level1
