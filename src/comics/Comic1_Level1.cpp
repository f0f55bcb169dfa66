/*
 * Tells the first story as eight steps handed to tell(), which change the heroine's look and give
 * the box its next line. They lean on one another: the lipstick cards put up in the third are
 * cleared in the fourth, and the sixth sends her off the stage for the seventh to bring back.
 */
#include "comics/Comic1_Level1.h"

namespace marivelle::comics {
namespace {

constexpr double standY = 253;

}  // namespace

Comic1_Level1::Comic1_Level1(SceneHost& host, Clip& parent)
    : ComicPage(host, parent,
                {.chapter = 1,
                 .choiceNames = {"red", "pink", "maroon"},
                 .okY = 750,
                 .keepsTextOn = 8,
                 .boxReach = 50}),
      heroine_(at("char")) {
    tell({
        [this] {
            prepare("It is my best friend's birthday! We will dance and eat lots of cake.",
                    {370, 100, -190, -20, 23});
            enter(heroine_, standY);
        },
        [this] {
            say("But first, my make-up. I must be quick, or the cake will be all gone!",
                {350, 100, -175, -20, 23});
        },
        [this] { askForLipstick(); },
        [this] {
            choices.reset();
            heroine_.gotoAndStop("wow");
            say("Wow, what a pretty shade! It is just right for my dress.", {350, 100, -180, -20, 23});
        },
        [this] {
            say("I will try it on right now!", {350, 100, -180, -10, 26});
        },
        [this] { goToMirror(); },
        [this] { findPimples(); },
        [this] {
            heroine_.gotoAndStop("talk");
            say("Will you wash my face and make it soft and clear again?", {330, 100, -170, -20, 25});
        },
    });
}

void Comic1_Level1::askForLipstick() {
    heroine_.gotoAndStop("tense");
    // The cards are put up by the action handed to say(), not by the step itself.
    say("Red, pink or maroon? Which lipstick is best for Marivelle?", {350, 100, -180, -20, 23}, [this] {
        offer({{"Red_Comic1", "red", {241, 557}},
               {"Pink_Comic1", "pink", {241, 620}},
               {"Maroon_Comic1", "maroon", {241, 687}}});
        playEffects("three_btn_appear");
    });
}

void Comic1_Level1::goToMirror() {
    playEffects("char_appear");
    // At x = -300 she is far beyond the bleed's left edge of -60. The narration waits for the end
    // of this move, so the box changes its frame only once she is gone.
    scope.tween(heroine_, 0.3, {.x = -300}, Ease::backIn).then([this] {
        box().nextFrame();
        say("Marivelle looks in her mirror... and gets a big shock!", {330, 100, -170, -20, 23});
    });
}

void Comic1_Level1::findPimples() {
    heroine_.gotoAndStop("shock");
    // She was left at x = -300 and enter() is given only a y, so without this she would come back
    // out of sight.
    heroine_.moveTo({133.8, -180});
    enter(heroine_, standY, [this] {
        // Undoes the nextFrame() of goToMirror(), so the two steps must stay a pair and in this
        // order.
        box().prevFrame();
        say("Eek! Pimples! Who asked them to the party?", {280, 100, -140, -20, 26});
    });
}

}  // namespace marivelle::comics
