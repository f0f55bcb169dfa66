/*
 * Wraps SDL's windows, renderers, textures and surfaces in unique_ptr, so that each is freed by
 * its matching SDL call.
 */
#pragma once

#include <SDL.h>

#include <memory>

// Owning pointers to SDL's objects.

namespace marivelle {

// The function is part of the type, so a handle carries no deleter pointer.
template <auto destroy>
struct Destroyer {
    void operator()(auto* object) const { destroy(object); }
};

using WindowHandle = std::unique_ptr<SDL_Window, Destroyer<SDL_DestroyWindow>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, Destroyer<SDL_DestroyRenderer>>;
using TextureHandle = std::unique_ptr<SDL_Texture, Destroyer<SDL_DestroyTexture>>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, Destroyer<SDL_FreeSurface>>;

}  // namespace marivelle
