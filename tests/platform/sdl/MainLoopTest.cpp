/*
 * Feeds made-up SDL events to a MainLoop and checks what a listening game hears and when a picture
 * is drawn. Events wait in SDL's queue until a turn takes them in, runs the given number of steps
 * and returns whether it drew. The fixture's constructor has already used up the activation and
 * the first picture, so each test starts from a running game.
 */
#include "platform/sdl/MainLoop.h"

#include <gmock/gmock.h>

#include <cmath>

namespace marivelle {
namespace {

using testing::ElementsAre;

class Listener final : public Game {
public:
    void handle(const Event& event) override {
        if (const auto* pointer = std::get_if<PointerInput>(&event)) {
            // Both arrays follow the order of the enums whose values index them; at throws on a
            // value beyond the end.
            constexpr std::array kinds{"press ", "move ", "release ", "cancel "};
            heard.push_back(kinds.at(static_cast<std::size_t>(pointer->kind)) +
                            std::to_string(std::lround(pointer->position.x)));
        } else {
            constexpr std::array names{"back", "activate", "deactivate"};
            heard.emplace_back(names.at(static_cast<std::size_t>(std::get<DeviceEvent>(event))));
        }
    }
    void step() override {}
    DrawList drawList() const override { return {background}; }
    bool wantsToQuit() const override { return false; }

    std::vector<std::string> heard;
    Colour background = 0;
};

// The window shows the stage at half size.
struct Loop : testing::Test {
    SdlVideo video{{.size = Size{240, 400}, .offscreen = true, .fonts = MARIVELLE_FONT_DIR}};
    Listener game;
    MainLoop loop{game, video};

    Loop() { EXPECT_THAT(heard(), ElementsAre("activate")); }

    std::vector<std::string> heard(int steps = 1) {
        loop.turn(steps);
        return std::exchange(game.heard, {});
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    // SDL gives a finger's place as a fraction of the window, so x is in stage units here, while
    // mouse events use window pixels, two stage units each.
    static void finger(Uint32 type, SDL_FingerID id, float x) {
        push({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x / 480, .y = 0.5F}});
    }
    static void window(Uint8 what) { push({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
};

TEST_F(Loop, ATremblingFingerTapsOnceThoughSdlRepeatsItAsAMouse) {
    finger(SDL_FINGERDOWN, 1, 100);
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    // No move is heard for a finger that stays within 4 units of its press, and the release comes
    // at 100, not 104.
    for (const float x : {103.F, 96.F, 104.F}) finger(SDL_FINGERMOTION, 1, x);
    finger(SDL_FINGERUP, 1, 104);
    EXPECT_THAT(heard(5), ElementsAre("press 100", "release 100"));
}

TEST_F(Loop, AFastMouseMovesOnceAStepAndNeverByNothing) {
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10}});
    for (const int x : {20, 30, 40}) push({.motion = {.type = SDL_MOUSEMOTION, .x = x}});
    // Window 10 is 20 on the stage; of the moves to 20, 30 and 40 only the last is passed on, as
    // 80.
    EXPECT_THAT(heard(), ElementsAre("press 20", "move 80"));
    push({.motion = {.type = SDL_MOUSEMOTION, .x = 40}});
    push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 40}});
    push({.motion = {.type = SDL_MOUSEMOTION, .x = 41}});
    EXPECT_THAT(heard(), ElementsAre("release 80", "move 82"));
}

TEST_F(Loop, ASecondFingerStealsNoDragButARestingOneBlocksNothing) {
    finger(SDL_FINGERDOWN, 1, 100);
    finger(SDL_FINGERDOWN, 2, 200);
    finger(SDL_FINGERMOTION, 2, 250);
    finger(SDL_FINGERDOWN, 3, 300);
    finger(SDL_FINGERUP, 3, 300);
    finger(SDL_FINGERUP, 1, 100);
    // Finger 1 has not moved, so finger 2 takes over at once. Finger 2 has moved, so finger 3 is
    // ignored until finger 2 has rested for the steps below.
    EXPECT_THAT(heard(), ElementsAre("press 100", "cancel 100", "press 200", "move 250"));

    heard(3 * Game::stepsPerSecond);
    finger(SDL_FINGERDOWN, 3, 300);
    EXPECT_THAT(heard(), ElementsAre("cancel 250", "press 300"));
}

TEST_F(Loop, NothingIsPressedOrCarriedBeyondThePicture) {
    for (const int x : {-40, 10}) {
        push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x}});
        push({.motion = {.type = SDL_MOUSEMOTION, .x = 900}});
        push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 900}});
    }
    // 900 would be 1800 on the stage and is held at 540. The press at -40 falls outside, so
    // neither it nor its release is heard, only the move.
    EXPECT_THAT(heard(2), ElementsAre("move 540", "press 20", "move 540", "release 540"));
}

TEST_F(Loop, LosingTheFocusEndsThePressAndEscapeIsTheBackKey) {
    finger(SDL_FINGERDOWN, 1, 100);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    push({.type = SDL_APP_WILLENTERBACKGROUND});
    finger(SDL_FINGERUP, 1, 100);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    for (const Uint8 repeat : {0, 1})
        push({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
    // The press ends before the deactivation, so the later lift is not heard. The second notice of
    // leaving and the repeated key add nothing.
    EXPECT_THAT(heard(), ElementsAre("press 100", "cancel 100", "deactivate", "activate", "back"));
}

TEST_F(Loop, DrawsOnlyWhatHasChangedAndCanBeSeen) {
    EXPECT_FALSE(loop.turn(1));
    game.background = 1;
    EXPECT_TRUE(loop.turn(1));
    // An exposed window and reset render targets may have lost their contents, so both redraw an
    // unchanged picture.
    window(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_TRUE(loop.turn(1));
    push({.type = SDL_RENDER_TARGETS_RESET});
    EXPECT_TRUE(loop.turn(1));

    window(SDL_WINDOWEVENT_MINIMIZED);
    game.background = 2;
    EXPECT_FALSE(loop.turn(1));
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(loop.turn(1));
}

TEST_F(Loop, ShowsAPictureEveryTwoStepsAtMostAndLosesNoChange) {
    heard(2);
    std::vector<bool> drawn;
    for (const bool changes : {true, true, false, false, true}) {
        game.background += changes ? 1 : 0;
        drawn.push_back(loop.turn(1));
    }
    // The second change comes one step after a picture and has to wait; the third step draws it
    // though nothing new has changed.
    EXPECT_THAT(drawn, ElementsAre(true, false, true, false, true));
    ++game.background;
    EXPECT_TRUE(loop.turn(2)) << "after a stall";
}

}  // namespace
}  // namespace marivelle
