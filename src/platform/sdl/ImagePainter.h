#pragma once

#include <unordered_map>
#include <vector>

#include "platform/DrawList.h"
#include "platform/sdl/Canvas.h"

namespace marivelle {

/// Draws pictures, and keeps each one decoded at the sizes in which this display shows it.
class ImagePainter final {
public:
    ImagePainter(SDL_Renderer* renderer, const Viewport& viewport)
        : renderer_(renderer), viewport_(viewport) {}

    void prepare(const Image& image);
    void release(const Image& image) { renditions_.erase(&image); }
    void draw(const DrawImage& command, Canvas& canvas);
    /// Whether nothing that is drawn before it can be seen.
    bool hidesAll(const DrawImage& command);

private:
    /// A picture at one size.
    struct Rendition {
        double scale = 1;  ///< The magnification that it is made for.
        Size size;
        bool decoded = false;  ///< It is tried once: a damaged picture stays without a texture.
        bool opaque = false;
        TextureHandle colour;
        TextureHandle silhouette;  ///< White in the picture's shape; made when it is first tinted.
    };

    std::vector<Rendition>& renditionsOf(const Image& image);
    Rendition& bestFor(const DrawImage& command);
    void decode(const Image& image, Rendition& rendition) const;

    SDL_Renderer* renderer_;
    Viewport viewport_;
    std::unordered_map<const Image*, std::vector<Rendition>> renditions_;  ///< Largest first.
};

}  // namespace marivelle
