/*
 * Plays the closing conversation page by page: the text types itself out, onTyped() offers the OK
 * button or the answers, and onOk() moves to the next page. page_ picks both the speech and the
 * staging, so the speeches must stand in the order of the Page values. The two figures take turns
 * on the stage, one hidden while the other speaks.
 */
#include "levels/level5/EndScreen_Level5.h"

namespace marivelle::level5 {
namespace {

constexpr double herY = 245;
constexpr double princeY = 300;
constexpr double boxY = 620;
constexpr double boxYAboveAnswers = 416;

EndScreen::Speech speechOf(int page) {
    const std::array<EndScreen::Speech, 5> pages{{
        {"Wow! I love my new look. Thank you!", {340, 100, -165, -18, 28}},
        {"What kind of music do you think they'll play at the Musical Soiree?", {370, 100, -180, -20, 27}},
        {"Oooh, how interesting! Let's go!", {380, 100, -190, -5, 28}},
        {"Marivelle, you look beautiful", {350, 100, -175, -10, 30}},
        {"Thank you! You look handsome, too.", {420, 100, -210, -10, 28}},
    }};
    // at() throws for a page outside 0 to 4 instead of reading past the array.
    return pages.at(page);
}

}  // namespace

EndScreen_Level5::EndScreen_Level5(LevelScene& level, const RoyalLook& look)
    : EndScreen(level, herY, 57, speechOf(0)), doll_(at("char"), look.slots()) {
    at("char2").visible = false;
}

void EndScreen_Level5::onTyped() {
    // The question holds OK back until an answer has been picked.
    if (page_ != Page::question) return appearBtnOk();
    playEffects("three_btn_appear");
    std::vector<ChoiceSet::Choice> choices{{"Opt1_Level5", "opt1", {241, 527}},
                                           {"Opt2_Level5", "opt2", {241, 592}},
                                           {"Opt3_Level5", "opt3", {241, 657}}};
    answers_ = makeView<ChoiceSet>(clip(), std::move(choices), [this](const std::string&) {
        playEffects("click");
        // onOk() parked the button at 1000, so the first answer brings it up, and changing the
        // answer later leaves it where it is.
        if (at("btnOK").y >= 800) appearBtnOk();
    });
}

void EndScreen_Level5::onOk() {
    if (page_ == Page::answer) return EndScreen::onOk();
    at("btnOK").y = 1000;
    at("btnOK").visible = false;
    answers_.reset();
    // From question, which is 1, the next is 2: the reply, with the third speech.
    const int next = static_cast<int>(page_) + 1;
    page_ = static_cast<Page>(next);
    prepare(speechOf(next));
    if (page_ == Page::question) speakOn(boxYAboveAnswers, "think");
    if (page_ == Page::reply) speakOn(boxY, "delight");
    if (page_ == Page::compliment) changeSpeaker(at("char"), at("char2"), princeY, "prince");
    if (page_ == Page::answer) {
        changeSpeaker(at("char2"), at("char"), herY, "marivelle");
        at("char.figure").gotoAndPlay("admire");
    }
}

void EndScreen_Level5::speakOn(double y, std::string_view pose) {
    scope.tween(at("tBox"), 0.2, {.y = y});
    at("char.figure").gotoAndPlay(pose);
    startTextAnim();
}

void EndScreen_Level5::changeSpeaker(Clip& from, Clip& to, double standY, std::string_view scenery) {
    from.visible = false;
    // The one who leaves is put back above the stage, so that she can drop in again for her
    // answer.
    from.y = -250.3;
    at("tBox").visible = false;
    at("bg").gotoAndStop(scenery);
    to.visible = true;
    dropIn(to, standY);
}

}  // namespace marivelle::level5
