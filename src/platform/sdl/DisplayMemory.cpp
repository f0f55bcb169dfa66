/*
 * Finds out, through EGL or GLX, whether the window's surface still holds the last frame. The
 * constructor needs the renderer's OpenGL context; it picks the interface by the name of the video
 * driver, looks up the entry points at run time and settles on one kind of answer. Wherever a step
 * fails it leaves early, and the kind stays at never. With byAge, keepsLast asks the surface again
 * each time, through a closure that holds the entry points found.
 */
#include "platform/sdl/DisplayMemory.h"

#include <cstdint>
#include <string_view>

#include "platform/sdl/GlContext.h"

namespace marivelle {

namespace {

/// Whether a list of extensions, apart by spaces, names that one.
bool names(const char* list, std::string_view extension) {
    if (list == nullptr) return false;
    const std::string_view all = list;
    for (std::size_t at = all.find(extension); at != std::string_view::npos;
         at = all.find(extension, at + 1)) {
        const std::size_t end = at + extension.size();
        // Looking for "ab" in "abc ab", the hit at 0 is followed by "c" and passed over; the one
        // at 4 ends the list and counts.
        if ((at == 0 || all[at - 1] == ' ') && (end == all.size() || all[end] == ' ')) return true;
    }
    return false;
}

template <typename Function>
Function find(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// The few parts of the surface interfaces that are asked here, as each one defines them.
namespace egl {

using Display = void*;
using Surface = void*;
using Int = std::int32_t;
constexpr Int extensions = 0x3055;
constexpr Int draw = 0x3059;
constexpr Int swapBehaviour = 0x3093;
constexpr Int bufferPreserved = 0x3094;
constexpr Int largestPbuffer = 0x3058;
constexpr Int bufferAge = 0x313D;

struct Functions {
    Display (*currentDisplay)() = find<decltype(currentDisplay)>("eglGetCurrentDisplay");
    Surface (*currentSurface)(Int) = find<decltype(currentSurface)>("eglGetCurrentSurface");
    unsigned (*query)(Display, Surface, Int, Int*) = find<decltype(query)>("eglQuerySurface");
    const char* (*queryString)(Display, Int) = find<decltype(queryString)>("eglQueryString");

    // A lookup may give null, and calling that would crash, so this is asked before any other use.
    bool found() const { return currentDisplay && currentSurface && query && queryString; }
    // Asks about the surface current for drawing on this thread, so the renderer's context must be
    // made current first.
    bool ask(Int attribute, Int& value) const {
        return query(currentDisplay(), currentSurface(draw), attribute, &value) != 0;
    }
};

}  // namespace egl

namespace glx {

using Display = void*;
using Drawable = unsigned long;
using Context = void*;
constexpr int screen = 0x800C;
constexpr int backBufferAge = 0x20F4;

struct Functions {
    Display (*currentDisplay)() = find<decltype(currentDisplay)>("glXGetCurrentDisplay");
    Drawable (*currentDrawable)() = find<decltype(currentDrawable)>("glXGetCurrentDrawable");
    Context (*currentContext)() = find<decltype(currentContext)>("glXGetCurrentContext");
    int (*queryContext)(Display, Context, int, int*) = find<decltype(queryContext)>("glXQueryContext");
    const char* (*extensions)(Display, int) = find<decltype(extensions)>("glXQueryExtensionsString");
    void (*query)(Display, Drawable, int, unsigned*) = find<decltype(query)>("glXQueryDrawable");

    bool found() const {
        return currentDisplay && currentDrawable && currentContext && queryContext && extensions && query;
    }
};

}  // namespace glx

/// Which interface the video driver's windows draw through. The lookup of an entry point cannot tell, as
/// one may hand out a stub for any name at all.
enum class Binding { none, egl, glx };

Binding bindingOfDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return Binding::none;
    const std::string_view name = driver;
    // Under X11 SDL can draw through either interface, and its hint tells which.
    if (name == "x11")
        return SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE) ? Binding::egl : Binding::glx;
    for (const std::string_view each : {"offscreen", "wayland", "kmsdrm", "android"}) {
        if (name == each) return Binding::egl;
    }
    return Binding::none;
}

}  // namespace

DisplayMemory::DisplayMemory(SDL_Renderer* renderer) : renderer_(renderer), context_(contextOf(renderer)) {
    if (!context_) return;
    makeCurrent(renderer_, context_);
    switch (bindingOfDriver()) {
        case Binding::egl: {
            const egl::Functions gl;
            if (!gl.found()) return;
            egl::Int behaviour = 0;
            // Only a buffer that is never swapped answers this; a window leaves the value as it was.
            egl::Int largest = -1;
            // A surface that keeps its pixels needs no question on each frame, so this is tried
            // before the buffer's age.
            if ((gl.ask(egl::swapBehaviour, behaviour) && behaviour == egl::bufferPreserved) ||
                (gl.ask(egl::largestPbuffer, largest) && largest != -1)) {
                kind_ = Kind::always;
            } else if (names(gl.queryString(gl.currentDisplay(), egl::extensions), "EGL_EXT_buffer_age")) {
                kind_ = Kind::byAge;
                // Copies the entry points, as `gl` ends with this block while the closure lives
                // on.
                age_ = [gl]() -> std::optional<int> {
                    egl::Int frames = 0;
                    if (!gl.ask(egl::bufferAge, frames)) return std::nullopt;
                    return frames;
                };
            }
            break;
        }
        case Binding::glx: {
            const glx::Functions gl;
            if (!gl.found()) return;
            int screen = 0;
            // Unlike the EGL query, this one gives 0 for success.
            if (gl.queryContext(gl.currentDisplay(), gl.currentContext(), glx::screen, &screen) != 0) return;
            if (names(gl.extensions(gl.currentDisplay(), screen), "GLX_EXT_buffer_age")) {
                kind_ = Kind::byAge;
                age_ = [gl]() -> std::optional<int> {
                    // The query returns nothing, so a value it leaves alone reads as 0, which does
                    // not count as kept.
                    unsigned frames = 0;
                    gl.query(gl.currentDisplay(), gl.currentDrawable(), glx::backBufferAge, &frames);
                    return static_cast<int>(frames);
                };
            }
            break;
        }
        case Binding::none:
            break;
    }
}

bool DisplayMemory::keepsLast() {
    if (kind_ != Kind::byAge) return kind_ == Kind::always;
    makeCurrent(renderer_, context_);
    // An age of 1 gives true. 0 gives false, but the next frame is asked about again; 2 gives
    // false and ends the asking for good. An empty answer compares as less than any number and
    // unequal to 1, so it gives false and leaves the kind alone.
    const std::optional<int> age = age_();
    // Buffers taken in turns would have the whole picture drawn on every frame.
    if (age > 1) kind_ = Kind::never;
    return age == 1;
}

}  // namespace marivelle
