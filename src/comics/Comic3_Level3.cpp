/*
 * Tells the third story in fourteen steps about the dog picked in the first. The pick is kept in
 * the game data as SELECTED_PET, from which later steps take the dog's picture and name. The
 * heroine's clip is added by wakeUp(), so leave() and comeBack() work only from then on. Bubbles
 * and dogs are added under a name by one step and removed by a later one, which fixes the order of
 * those steps.
 */
#include "comics/Comic3_Level3.h"

namespace marivelle::comics {
namespace {

constexpr double aboveStage = -200;
// Shared by the sleeping and the woken dog, so that it wakes where it slept.
constexpr Point dogBed{240.5, 600};

}  // namespace

Comic3_Level3::Comic3_Level3(SceneHost& host, Clip& parent)
    : ComicPage(host, parent,
                {.chapter = 3,
                 .choiceNames = {"Pet_1", "Pet_2", "Pet_3", "park", "beach", "farm"},
                 .keepsTextOn = 14,
                 .boxReach = 71}) {
    tell({
        [this] { chooseDog(); },
        [this] { openStory(); },
        [this] { wakeUp(); },
        [this] { showSleepingDog(); },
        [this] {
            placeBox(360, 3);
            prepare("Wake up, my sleepy pup! The sun is out and the birds are up!", {350, 100, -170, -7, 28});
            comeBack();
        },
        [this] {
            // A step without speech: with no line to tell, it brings the OK itself.
            leave();
            appearBtnOk();
        },
        [this] { showDream(); },
        [this] { findDogLazy(); },
        [this] { wonderWhere(); },
        [this] { askWhere(); },
        [this] {
            choices.reset();
            say("Good idea! We will have so much fun there.", {350, 100, -180, -5, 28});
        },
        [this] { wakeDog(); },
        [this] { askForDress(); },
        [this] {
            say("And please help " + dogName() + " get ready too!", {340, 100, -170, -5, 28});
        },
    });
}

void Comic3_Level3::chooseDog() {
    std::vector<ChoiceSet::Choice> dogs{{"Pet1_Comic3", "Pet_1", {134, 336.5}},
                                        {"Pet2_Comic3", "Pet_2", {240, 497}},
                                        {"Pet3_Comic3", "Pet_3", {344, 336.5}}};
    // A tap while the OK rises does not send it back down to rise again.
    const auto chosen = [this](const std::string& pet) {
        // Stored on each pick, so the last dog tapped is the one that the story keeps.
        host().gameData().SELECTED_PET = pet;
        // The test is true with the OK at 900 or lower on the screen, and false at 850, when it is
        // already on its way up.
        choose(pet, [](double okY) { return okY >= 900; });
    };
    // Built directly instead of through offer(), because a pick must also be stored in the game
    // data.
    choices = makeView<ChoiceSet>(clip(), std::move(dogs), chosen, Point{234, 389.5});
    playEffects("three_btn_appear");
}

void Comic3_Level3::openStory() {
    choices.reset();
    showBackground(2);
    addProp("TBox_Comic3", "tBox", {240, 498});
    prepare("One bright and sunny morning at the palace...", {350, 100, -175, -5, 28});
    // Nobody enters on this page, so the box is popped up by itself.
    popBox(0.3);
}

void Comic3_Level3::wakeUp() {
    showBackground(3);
    box().visible = false;
    placeBox(468.6, 2);
    Clip& heroine = addProp("Char_Comic3", "char", {350, aboveStage});
    // The heroine was added last and would cover the box. Raising the box and then the OK gives
    // the order heroine, box, OK from back to front.
    box().raise();
    at("btnOK").raise();  // Her gown would hide it.
    prepare("Good morning! I had a lovely dream about a pancake as big as my bed.", {405, 100, -205, -5, 26});
    enter(heroine, 330);
}

void Comic3_Level3::showSleepingDog() {
    showBackground(1);
    leave();
    placeBox(468.6, 1);
    // The pet's name is also the frame's name, here and in wakeDog(), so "Pet_1" to "Pet_3" must
    // match the frames of both clips.
    addProp("SleepingDog", "sleepingDog", dogBed).gotoAndStop(host().gameData().SELECTED_PET);
    appearBtnOk();
}

void Comic3_Level3::showDream() {
    showBackground(4);
    // The OK is brought only when the bubble has grown.
    grow(addProp("DreamBubble", "dreamBubble", {161.8, 550}), 0.3, "dream_bubble_appear",
         [this] { appearBtnOk(); });
}

void Comic3_Level3::findDogLazy() {
    at("dreamBubble").remove();
    // "page8", "page9" and "page10" follow the places of their steps in the list. She has been off
    // the stage since the sixth step, so no leave() is needed before comeBack().
    at("char").gotoAndStop("page8");
    prepare("Still snoring? Oh, " + dogName() + ", what a lazy pup you are!", {380, 100, -190, -5, 26});
    comeBack();
}

void Comic3_Level3::wonderWhere() {
    placeBox(360, 2);
    at("char").gotoAndStop("page9");
    prepare("Hmm... where can we go for a morning walk?", {360, 100, -190, -5, 28});
    // She is still on the stage from the step before and does not enter again, so the text is
    // started by hand once the bubble has grown.
    grow(addProp("ThinkBubble", "thinkBubble", {295.85, 255}), 0.3, "think_bubble",
         [this] { startTextAnim(); });
}

void Comic3_Level3::askWhere() {
    at("sleepingDog").remove();
    at("thinkBubble").remove();
    // She is sent off before her look and the background change, and returns with both in place.
    leave();
    at("char").gotoAndStop("page10");
    showBackground(3);
    prepare("Where should Marivelle take " + dogName() + " for a walk?", {360, 100, -190, -5, 28}, [this] {
        // Here the test is true only while the OK lies below the stage's lower edge of 800.
        offer({{"Park", "park", {241, 527}}, {"Beach", "beach", {241, 592}}, {"Farm", "farm", {241, 657}}},
              [](double okY) { return okY > 800; });
        playEffects("three_btn_appear");
    });
    comeBack();
}

void Comic3_Level3::wakeDog() {
    leave();
    showBackground(4);
    addProp("WakeupDog", "wakeupDog", dogBed).gotoAndStop(host().gameData().SELECTED_PET);
    prepare("Up you get, " + dogName() + "! It is time for our walk!", {340, 100, -170, -5, 28});
    comeBack();
}

void Comic3_Level3::askForDress() {
    leave();
    at("wakeupDog").remove();
    showBackground(3);
    prepare("Oops! I can't go in my nightgown. Will you pick a dress for me?", {390, 100, -200, -5, 28});
    comeBack();
}

void Comic3_Level3::showBackground(int number) {
    // Number 3 gives "BG3_Comic3". The backgrounds share one offset, so a new one must be drawn to
    // fit it.
    setBackground("BG" + std::to_string(number) + "_Comic3", {-288, -480});
}

void Comic3_Level3::leave() {
    box().visible = false;
    dismiss(at("char"), aboveStage);
}

void Comic3_Level3::comeBack() {
    enter(at("char"), 236);
}

void Comic3_Level3::placeBox(double y, int frame) {
    box().y = y;
    box().gotoAndStop(frame);
}

// Whatever is not "Pet_1" or "Pet_2" is called Harley, even an empty name, so a fourth dog would
// need a case of its own.
std::string Comic3_Level3::dogName() const {
    const std::string& pet = host().gameData().SELECTED_PET;
    if (pet == "Pet_1") return "Bruno";
    return pet == "Pet_2" ? "Duke" : "Harley";
}

}  // namespace marivelle::comics
