/*
 * Tells the second story in nine steps, with two characters taking turns at one speech box. To
 * change speaker, a step calls clearStage(), gives prepare() the new text and lets enter() bring
 * the character in. Props are found by name across steps: "giftBox" is made in askWhatIsInside(),
 * replaced in offerGift() and removed in openGift(), whose "giftBox2" lasts until sisterLaughs().
 * The steps therefore cannot change places freely.
 */
#include "comics/Comic2_Level2.h"

namespace marivelle::comics {
namespace {

// Higher than the bleed's upper edge of -27, so that a dismissed character is parked out of sight.
constexpr double aboveStage = -250;
constexpr double sisterY = 243;

/// The box's frames.
constexpr int speakerOnLeft = 1;
constexpr int speakerOnRight = 2;
constexpr int question = 5;

}  // namespace

Comic2_Level2::Comic2_Level2(SceneHost& host, Clip& parent)
    : ComicPage(host, parent,
                {.chapter = 2, .choiceNames = {"opt1", "opt2", "opt3", "opt4"}, .boxReach = 55}),
      sister_(at("char")),
      heroine_(at("char2")) {
    tell({
        [this] {
            prepare("Oh, Marivelle! I have a little present for you.", {280, 100, -140, -20, 25});
            enter(sister_, sisterY);
        },
        [this] {
            clearStage(speakerOnRight);
            prepare("A present? For me? Why?", {350, 100, -175, -10, 30});
            enter(heroine_, 230);
        },
        [this] {
            clearStage(speakerOnLeft);
            prepare("I have been a mean sister. I am very, very sorry. Really!", {350, 100, -175, -20, 25});
            sister_.gotoAndStop("sorry");
            enter(sister_, sisterY);
        },
        [this] { askWhatIsInside(); },
        [this] { offerGift(); },
        [this] { openGift(); },
        [this] { sprayInk(); },
        [this] { sisterLaughs(); },
        [this] { askForHelp(); },
    });
}

void Comic2_Level2::askWhatIsInside() {
    clearStage(question);
    prepare("What do you think her sister put in the box?", {350, 100, -175, -20, 28}, [this] {
        offer({{"Opt1_Comic2", "opt1", {241, 535.5}},
               {"Opt2_Comic2", "opt2", {241, 600.5}},
               {"Opt3_Comic2", "opt3", {241, 660.5}}});
        playEffects("three_btn_appear");
    });
    // The box stays hidden until the gift has grown, and is raised first because the gift was
    // added after it.
    wrapGift({229, 212.5}, [this] {
        box().raise();
        popBox();
    });
}

void Comic2_Level2::offerGift() {
    choices.reset();
    // The old gift goes before wrapGift() adds another under the same name, so that at("giftBox")
    // means the new one.
    at("giftBox").remove();
    box().visible = false;
    Clip& gift = wrapGift({229, 400}, [this] { offerToOpen({"Opt4_Comic2", "opt4", {241, 550}}); });
    gift.input = Input::parts;
    scope.on(gift, PointerAction::tap, [this](const PointerEvent&) {
        // Tapping the gift turns the page just as its card can, but not before the card is ready.
        // The choices were reset above and come back only when the gift has grown, so an earlier
        // tap finds none and does nothing.
        if (!choices || !choices->ready()) return;
        playEffects("click");
        turnPage();
    });
}

void Comic2_Level2::openGift() {
    choices.reset();
    at("giftBox").remove();
    Clip& gift = addProp("GiftBox2", "giftBox2", {344, 265});
    // The choice serves as a frame name here, so the option names and the frames of "GiftBox2"
    // must change together.
    gift.gotoAndStop(choice);
    grow(gift.at("box"), 0.5, "open_gift", [this] {
        clearStage(speakerOnLeft);
        // These shifts are relative: 20 down here, 20 up in sisterLaughs() and 20 up again in
        // askForHelp(). Dropping or repeating one of the steps would misplace the box for those
        // that follow.
        box().y += 20;
        box().raise();
        prepare("Oh, what a cute little doll!", {350, 100, -175, -5, 30});
        heroine_.gotoAndStop("happy");
        heroine_.x = 140;
        enter(heroine_, 270);
    });
}

void Comic2_Level2::sprayInk() {
    at("giftBox2").nextFrame();
    playEffects("spray_ink");
    // The ink lands on her as she stands, still laughing; only on the next frame does she take fright, so
    // that her face turns to shock through a blink instead of all at once.
    const int laughing = heroine_.at("glad").frame();
    // The order matters: the frame is read from "glad" while she still has her old look, and
    // "inked" is looked up only after the change.
    heroine_.gotoAndStop("ink");
    Clip& inked = heroine_.at("inked");
    inked.gotoAndPlay(laughing);
    inked.at("face").gotoAndStop("laugh");
    scope.afterFrames(1, [&inked] { inked.gotoAndPlay("shock"); });
    say("Eek! Oh no! Yuck!", {350, 100, -175, -10, 30});
}

void Comic2_Level2::sisterLaughs() {
    at("giftBox2").remove();
    clearStage(speakerOnRight);
    box().y -= 20;
    prepare("Ha ha! Look at your face! You are a blueberry!", {350, 100, -175, -15, 28});
    sister_.gotoAndStop("point");
    // Mirrors her from whatever way she faces now, so doing it a second time would turn her back.
    sister_.scaleX = -sister_.scaleX;
    sister_.x = 337.5;
    enter(sister_, sisterY);
}

void Comic2_Level2::askForHelp() {
    clearStage(speakerOnRight);
    box().y -= 20;
    prepare("What a mess! Will you help me clean off this ink?", {350, 100, -175, -20, 28});
    heroine_.x = 327;
    enter(heroine_, 216);
}

void Comic2_Level2::clearStage(int boxFrame) {
    box().visible = false;
    box().gotoAndStop(boxFrame);
    dismiss(sister_, aboveStage);
    dismiss(heroine_, aboveStage);
}

// Only the "box" part grows, not the whole clip. The gift is returned so that offerGift() can
// listen for taps on it.
Clip& Comic2_Level2::wrapGift(Point position, Action grown) {
    Clip& gift = addProp("GiftBox", "giftBox", position);
    grow(gift.at("box"), 0.5, "gift_box_appear", std::move(grown));
    return gift;
}

}  // namespace marivelle::comics
