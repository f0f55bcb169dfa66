#include "platform/sdl/Pacer.h"

#include <SDL_opengl.h>

#include <optional>

#include "platform/sdl/GlContext.h"

namespace marivelle {

struct SyncFunctions {
    PFNGLFENCESYNCPROC fence;
    PFNGLCLIENTWAITSYNCPROC wait;
    PFNGLDELETESYNCPROC remove;
};

namespace {

/// The work of the target being left, and of the one before it, may go on beside the drawing.
constexpr std::size_t mostInFlight = 2;

// Fences came with OpenGL 3.2; older drivers go unpaced. The library may be loaded anew for each window.
std::optional<SyncFunctions> loadFunctions() {
    if (!SDL_GL_ExtensionSupported("GL_ARB_sync")) return std::nullopt;
    const SyncFunctions functions{
        reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync")),
        reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync")),
        reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync")),
    };
    if (!functions.fence || !functions.wait || !functions.remove) return std::nullopt;
    return functions;
}

}  // namespace

Pacer::Pacer(SDL_Renderer* renderer) : renderer_(renderer), context_(contextOf(renderer)) {
    if (!context_) return;
    makeCurrent(renderer_, context_);
    if (const auto functions = loadFunctions()) gl_ = std::make_unique<SyncFunctions>(*functions);
}

Pacer::~Pacer() {
    if (!gl_ || inFlight_.empty()) return;
    makeCurrent(renderer_, context_);
    for (void* fence : inFlight_) gl_->remove(static_cast<GLsync>(fence));
}

void Pacer::turn() {
    if (gl_ == nullptr) return;
    // The renderer holds back what it was given until it must draw it.
    SDL_RenderFlush(renderer_);
    makeCurrent(renderer_, context_);
    inFlight_.push_back(gl_->fence(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    while (inFlight_.size() > mostInFlight) {
        const auto oldest = static_cast<GLsync>(inFlight_.front());
        gl_->wait(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        gl_->remove(oldest);
        inFlight_.pop_front();
    }
}

}  // namespace marivelle
