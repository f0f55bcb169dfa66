/*
 * Finds the OpenGL context behind an SDL renderer, and makes it current again when another has
 * taken its place.
 */
#include "platform/sdl/GlContext.h"

#include <string_view>

#include "platform/sdl/Textures.h"

namespace marivelle {

void* contextOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return nullptr;
    // Binding a texture makes the renderer's context the current one.
    const TextureHandle any = makeTexture(renderer, {1, 1});
    // The context must be read while the texture is bound; after a failed binding the current one
    // may be another renderer's.
    if (!any || SDL_GL_BindTexture(any.get(), nullptr, nullptr) != 0) return nullptr;
    void* const context = SDL_GL_GetCurrentContext();
    SDL_GL_UnbindTexture(any.get());
    return context;
}

void makeCurrent(SDL_Renderer* renderer, void* context) {
    if (SDL_GL_GetCurrentContext() != context) SDL_GL_MakeCurrent(SDL_RenderGetWindow(renderer), context);
}

}  // namespace marivelle
