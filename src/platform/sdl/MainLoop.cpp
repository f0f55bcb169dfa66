#include "platform/sdl/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace marivelle {
namespace {

/// The game's frame rate is half its step rate. Tweens move on every step, but a picture for each would
/// double the drawing for motion that the eye hardly tells from the game's frames.
constexpr int stepsPerPicture = 2;

}  // namespace

std::filesystem::path assetFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path program = base ? base.get() : ".";
    std::error_code ignored;
    return is_directory(program / "assets", ignored) ? program / "assets" : program / "../share/marivelle";
}

void MainLoop::run() {
    using Clock = std::chrono::steady_clock;
    constexpr auto stepTime = Clock::duration(std::chrono::seconds(1)) / Game::stepsPerSecond;
    // After a stall the game takes up where it was, and does not race through what the child could not see.
    constexpr int mostSteps = 6;

    Clock::time_point due = Clock::now();
    while (!closed_ && !game_.wantsToQuit()) {
        std::this_thread::sleep_until(due);
        const auto steps = 1 + (Clock::now() - due) / stepTime;
        due += steps * stepTime;
        turn(static_cast<int>(std::min<decltype(+steps)>(steps, mostSteps)));
    }
}

bool MainLoop::turn(int steps) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) read(event);
    for (int i = 0; i < steps; ++i) {
        for (const Event& event : input_.takeStep()) game_.handle(event);
        game_.step();
    }
    stepsSinceShown_ = std::min(stepsSinceShown_ + steps, stepsPerPicture);
    return drawIfNeeded();
}

void MainLoop::read(const SDL_Event& event) {
    input_.read(event, video_.window().pointSize());
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) closed_ = true;
    if (event.type == SDL_WINDOWEVENT) readWindow(event.window);
    if (event.type == SDL_APP_WILLENTERBACKGROUND) hidden_ = true;
    if (event.type == SDL_APP_DIDENTERFOREGROUND) hidden_ = false;
    if (event.type == SDL_RENDER_DEVICE_RESET) {
        video_.dropTextures();
        onScreen_.reset();
    }
    if (event.type == SDL_RENDER_TARGETS_RESET) {
        video_.repaint();
        onScreen_.reset();
    }
}

void MainLoop::readWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            hidden_ = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            hidden_ = false;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            onScreen_.reset();
            break;
        default:
            break;
    }
}

bool MainLoop::drawIfNeeded() {
    if (hidden_) {
        onScreen_.reset();
        // A display that keeps its own frame may come back on a new surface, with nothing on it.
        video_.repaint();
        return false;
    }
    // A change after a still spell shows at once; what comes too soon after a picture waits a step.
    if (onScreen_ && stepsSinceShown_ < stepsPerPicture) return false;
    DrawList list = game_.drawList();
    if (list == onScreen_) return false;
    video_.draw(list);
    onScreen_ = std::move(list);
    stepsSinceShown_ = 0;
    return true;
}

}  // namespace marivelle
