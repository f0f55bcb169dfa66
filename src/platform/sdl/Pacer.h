#pragma once

#include <deque>
#include <memory>

#include "platform/sdl/Handles.h"

namespace marivelle {

struct SyncFunctions;

/// Keeps the renderer no more than a couple of targets behind the drawing. A renderer that rasterises on
/// threads of its own holds each target's work that is still in flight, with every texture that it names, and
/// makes room for more whenever it falls behind; that room, and what it last held, stays for the rest of the
/// run. A frame that moves between the kept picture and its layers dozens of times would grow it each time
/// the machine is busy.
class Pacer final {
public:
    explicit Pacer(SDL_Renderer* renderer);
    Pacer(const Pacer&) = delete;
    Pacer& operator=(const Pacer&) = delete;
    ~Pacer();

    /// Call before drawing moves to another target. Does nothing where the renderer cannot tell when its work
    /// is done.
    void turn();

private:
    SDL_Renderer* renderer_;
    void* context_ = nullptr;
    std::unique_ptr<const SyncFunctions> gl_;  ///< Null without fences.
    std::deque<void*> inFlight_;               ///< Oldest first: a fence after each target's work.
};

}  // namespace marivelle
