/*
 * Tells the fifth story in eight steps, with the heroine, her dog and a messenger sharing one
 * speech box. clearStage() readies the box and sends off the first two; the messenger, "char3", is
 * outside its care and is removed by offerCard(). The invitation passes through two props: "card1"
 * is swapped for "card2" in openCard(), and the seventh step takes that away.
 */
#include "comics/Comic5_Level5.h"

namespace marivelle::comics {
namespace {

// Above the bleed's upper edge of -27, so that whoever is dismissed is out of sight.
constexpr double aboveStage = -225;
constexpr double standY = 235;

/// The box's frames.
constexpr int heroineSpeaks = 1;
constexpr int otherSpeaks = 2;
constexpr int narration = 3;

}  // namespace

Comic5_Level5::Comic5_Level5(SceneHost& host, Clip& parent)
    : ComicPage(host, parent, {.chapter = 5, .choiceNames = {"opt1"}, .boxReach = 57}),
      heroine_(at("char")),
      dog_(at("char2")) {
    tell({
        [this] {
            prepare("No more sums, Bruno! No more essays! Now it is time for fun!",
                    {400, 100, -200, -18, 26});
            enter(heroine_, standY);
        },
        [this] {
            clearStage(otherSpeaks);
            prepare("Woof! Woof, woof!", {350, 100, -175, -5, 30});
            dropIn(dog_, 248);
        },
        [this] {
            clearStage(narration);
            prepare("Knock, knock! Who can it be? Marivelle opens the door and gets a happy surprise.",
                    {350, 150, -175, -38, 26});
            // The narrator has no figure to drop in, so the box is popped up directly.
            popBox();
        },
        [this] {
            clearStage(otherSpeaks);
            prepare("Toot-toot! I bring you an invitation from the prince!", {350, 150, -175, -15, 26});
            // clearStage() does not park the messenger, so he is put above the stage here before
            // he drops in.
            at("char3").y = -270;
            dropIn(at("char3"), standY);
        },
        [this] { offerCard(); },
        [this] { openCard(); },
        [this] {
            at("card2").remove();
            heroine_.gotoAndStop("delight");
            bringHeroine();
            prepare("Hooray! The prince wants me to come to his ball!", {350, 150, -175, -15, 26});
        },
        [this] {
            setBackground("BG2_Comic5", {-49.1, -82.2});
            // She is still on the stage from the step before. bringHeroine() sends her up in this
            // same step, so she drops in again with the new look.
            heroine_.gotoAndStop("ask");
            bringHeroine();
            prepare("The royal carriage is waiting! Quick, what should I wear?", {370, 150, -190, -15, 26});
        },
    });
}

void Comic5_Level5::offerCard() {
    at("char3").remove();
    // This step has no speech, so the box left by the messenger's line must be hidden.
    box().visible = false;
    addProp("Card1_Comic5", "card1", {240, 358});
    offerToOpen({"Opt1_Comic5", "opt1", {240, 700}});
}

void Comic5_Level5::openCard() {
    choices.reset();
    at("card1").remove();
    addProp("Card2_Comic5", "card2", {240, 415});
    // With neither text nor choices on this page, the OK is called up directly.
    appearBtnOk();
}

void Comic5_Level5::clearStage(int boxFrame) {
    box().visible = false;
    box().gotoAndStop(boxFrame);
    // Both are dismissed whoever spoke last, so the caller need not know who is on the stage.
    dismiss(heroine_, aboveStage);
    dismiss(dog_, aboveStage);
}

// Works whether or not she is on the stage, since clearStage() first sends her above it.
void Comic5_Level5::bringHeroine() {
    clearStage(heroineSpeaks);
    dropIn(heroine_, standY);
}

}  // namespace marivelle::comics
