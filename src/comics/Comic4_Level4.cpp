/*
 * Tells the fourth story in six steps: a greeting, a question, its verdict and three complaints.
 * One heroine clip serves them all, and comeBack() sends her in again with another look. The
 * answer is judged in the third step while the cards are still up; the fourth removes them
 * together with the verdict.
 */
#include "comics/Comic4_Level4.h"

namespace marivelle::comics {
namespace {

// Must be one of the names in choiceNames and on the cards, or no answer would count as right.
constexpr std::string_view rightAnswer = "opt1";

}  // namespace

Comic4_Level4::Comic4_Level4(SceneHost& host, Clip& parent)
    : ComicPage(host, parent,
                {.chapter = 4, .choiceNames = {"opt1", "opt2", "opt3"}, .keepsTextOn = 2, .boxReach = 55}),
      heroine_(at("char")) {
    tell({
        [this] { greet(); },
        [this] { askQuestion(); },
        [this] { giveVerdict(); },
        [this] {
            at("verdict").remove();
            choices.reset();
            prepare("Algebra is fun, but it mixes me all up!", {310, 100, -150, -25, 30});
            comeBack("normal");
        },
        [this] {
            prepare("Ow, my head! All those sums are spinning round and round.", {370, 100, -187, -25, 26});
            comeBack("pain1");
        },
        [this] {
            prepare("A warm oil massage would help me relax. Will you give me one, please?",
                    {380, 100, -200, -20, 24});
            comeBack("pain2");
        },
    });
}

void Comic4_Level4::greet() {
    // Two waits follow each other: she enters, then the bubble grows, and only then does the OK
    // come.
    enter(heroine_, 400, [this] {
        at("bubbleH").alpha = 0;
        grow(at("bubbleH"), 0.3, "dream_bubble_appear", [this] { appearBtnOk(); });
    });
}

void Comic4_Level4::askQuestion() {
    at("bubbleH").remove();
    prepare("Can you help Marivelle with her algebra? What is (a + b)² ?", {380, 100, -195, -15, 25}, [this] {
        offer({{"Opt1_Comic4", "opt1", {241, 535.5}},
               {"Opt2_Comic4", "opt2", {241, 600.5}},
               {"Opt3_Comic4", "opt3", {241, 660.5}}});
    });
    comeBack("normal");
}

void Comic4_Level4::giveVerdict() {
    // Any other choice gets the "no" look and bubble, but the story goes on in the same way.
    const bool right = choice == rightAnswer;
    heroine_.gotoAndStop(right ? "yes" : "no");
    Clip& bubble = addProp(right ? "BubbleYes" : "BubbleNo", "verdict", {197.5, 262.5});
    bubble.alpha = 0;
    // A card tap now would raise the OK before the verdict is in.
    choices->clip().input = Input::off;
    // The cards take taps again in the same action that brings the OK. It uses the choices, so
    // they must not be reset before the next step.
    grow(bubble, 0.3, "dream_bubble_appear", [this] {
        choices->clip().input = Input::parts;
        appearBtnOk();
    });
}

void Comic4_Level4::comeBack(std::string_view look) {
    box().visible = false;
    heroine_.gotoAndStop(look);
    // Puts her above the stage at a fixed x, since enter() is given only a y. The look has changed
    // by then, so she comes down with the new one.
    heroine_.moveTo({152, -275});
    enter(heroine_, 219.1);
}

}  // namespace marivelle::comics
