#pragma once

#include "platform/sdl/Handles.h"

namespace marivelle {

/// The context in which an "opengl" renderer draws, or null for any other renderer.
void* contextOf(SDL_Renderer* renderer);

/// Makes the renderer's context the current one again: other renderers share the thread, each with its own.
void makeCurrent(SDL_Renderer* renderer, void* context);

}  // namespace marivelle
