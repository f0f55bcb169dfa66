#pragma once

#include <cstdint>

#include "platform/Video.h"
#include "platform/sdl/Handles.h"

// Every texture holds blue, green, red and alpha bytes, the colours premultiplied by the alpha.

namespace marivelle {

/// A smoothly sampled texture with undefined contents, or none if the renderer cannot make it.
inline TextureHandle makeTexture(SDL_Renderer* renderer, Size size,
                                 SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC) {
    TextureHandle texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, access, size.width, size.height));
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

/// White at that alpha, as one pixel of a texture.
constexpr std::uint32_t whitePixel(std::uint8_t alpha) {
    return alpha * 0x01010101U;
}

/// Texels per pixel, each way, for what may lie between pixels. At one texel per pixel it would either blur
/// there, or have to jump from pixel to pixel and tremble against its neighbours.
inline constexpr double oversampling = 1.5;

}  // namespace marivelle
