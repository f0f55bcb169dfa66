#pragma once

#include <string>
#include <vector>

#include "scene/Screen.h"
#include "widgets/ChoiceSet.h"
#include "widgets/PressLook.h"
#include "widgets/Pulse.h"
#include "widgets/Typewriter.h"

namespace marivelle::comics {

/// What all comics do: speakers drop in, their words are typed, OK turns the page, and Skip or the last OK
/// leads to the chapter's level. A subclass is one comic's script: it says what each page brings.
class ComicPage : public Screen {
protected:
    struct Setup {
        int chapter;
        std::vector<std::string> choiceNames;
        double okY = 730;
        int keepsTextOn = 0;  ///< The page, from 1, whose words outlast its OK.
        double boxReach;      ///< How low words may come in the box: just above its stitching.
    };

    ComicPage(SceneHost& host, Clip& parent, Setup setup);

    /// Gives the script: the first page opens after ten frames, and each OK brings the next.
    void tell(std::vector<Action> pages);
    void turnPage();

    Clip& box() const { return at("tBox"); }
    /// Sets the words that the box types next. `typed` follows them, or else the OK.
    void prepare(std::string line, const SpeechLayout& layout, Action typed = {});
    void startTextAnim();
    /// Types at once, in the box as it stands.
    void say(std::string line, const SpeechLayout& layout, Action typed = {});
    /// Pops the box up and types the prepared words.
    void popBox(double seconds = 0.2);

    /// Shows the speaker and drops her from where she is. Her landing pops the box, unless `landed` is given.
    void dropIn(Clip& speaker, double standY, Action landed = {});
    /// The same with a sound.
    void enter(Clip& speaker, double standY, Action landed = {});
    /// Hides the speaker and, unless she is still waiting above the stage, lifts her to `waitY`.
    static void dismiss(Clip& speaker, double waitY);
    /// Swells a thing out of nothing.
    void grow(Clip& thing, double seconds, std::string_view sound, Action grown);
    /// Makes a named picture on top, which lets taps through to the buttons below it.
    Clip& addProp(std::string_view className, std::string name, Point position);
    void setBackground(std::string_view className, Point position);

    /// Whether the OK, at that y, still waits below the stage for a choice to raise it.
    using OkParked = bool (*)(double okY);
    static bool parkedLow(double okY) { return okY >= 800; }
    /// Pops in buttons to choose from. The first tap raises the OK; `choice` is the name tapped last.
    void offer(std::vector<ChoiceSet::Choice> buttons, OkParked parked = parkedLow);
    void choose(const std::string& name, OkParked parked = parkedLow);
    /// Pops in one button that turns the page by itself.
    void offerToOpen(ChoiceSet::Choice button);
    void appearBtnOk();

    Owned<ChoiceSet> choices;
    std::string choice;

private:
    void onOk();
    void onAppearOk();
    void parkOk(double y);
    void onTransitionDone();

    Setup setup_;
    PressLook pressLook_;
    Pulse skipPulse_;
    Typewriter typewriter_;
    std::vector<Action> pages_;
    int currentPage_ = 0;
    std::string nextTxt_;
    Action typed_;
};

}  // namespace marivelle::comics
