#pragma once

#include <unordered_map>
#include <vector>

#include "platform/DrawList.h"
#include "platform/sdl/Canvas.h"

namespace marivelle {

/// Draws pictures, and keeps them decoded at the sizes in which this display shows them, as many as fit a
/// budget of a few screenfuls. Those unseen for longest make room, and are decoded again if they come back.
class ImagePainter final {
public:
    ImagePainter(SDL_Renderer* renderer, const Viewport& viewport)
        : renderer_(renderer), viewport_(viewport) {}

    void prepare(const Image& image);
    void release(const Image& image);
    void draw(const DrawImage& command, Canvas& canvas);
    /// Multiplies the top layer by the picture's alpha, which saves a layer for the mask. False, with nothing
    /// done, if the picture is turned or is missing.
    bool mask(const DrawImage& command, Canvas& canvas);
    /// Whether nothing that is drawn before it can be seen.
    bool hidesAll(const DrawImage& command);
    /// Boxes of whole pixels that the picture paints over wholly, whatever lies below them.
    std::vector<Rect> hiddenBy(const DrawImage& command);
    /// Call before each whole picture of the stage. What the last one showed may then make room, unless this
    /// one shows it too.
    void sweep();
    /// Keeps the picture decoded while it is on show, drawn anew or not: the kept picture may still show it
    /// as an earlier one drew it.
    void onShow(const DrawImage& command);

private:
    /// A picture at one size.
    struct Rendition {
        double scale = 1;  ///< The magnification that it is made for.
        Size size;
        bool decoded = false;  ///< It is tried once: a damaged picture stays without a texture.
        Rect opaque;           ///< For a backdrop: a part, in its own units, through which nothing shows.
        bool drawn = false;    ///< Since it was decoded.
        bool crisp = false;    ///< Its colour is sampled texel by texel, not smoothly.
        std::int64_t lastUsed = 0;  ///< The count of sweeps when it was last prepared, drawn or on show.
        std::vector<Rect> patches;  ///< Outside them it is clear.
        std::vector<Rect> solid;    ///< In them it is opaque, in shares of its size.
        TextureHandle colour;
        TextureHandle silhouette;  ///< White in the picture's shape; made when it is first tinted.
    };

    std::vector<Rendition>& renditionsOf(const Image& image);
    bool fillsDisplay(const DrawImage& command, const Rendition& rendition) const;
    /// Where the rendition's texels go on the display.
    Matrix placed(const DrawImage& command, const Rendition& rendition) const;
    Rendition& bestFor(const DrawImage& command);
    void decode(const Image& image, Rendition& rendition);
    void discard(Rendition& rendition);
    /// Whether that many more texels now fit. What is on show stays, and with `sparePrepared` what is yet to
    /// be.
    bool makeRoom(double texels, bool sparePrepared);

    SDL_Renderer* renderer_;
    Viewport viewport_;
    std::unordered_map<const Image*, std::vector<Rendition>> renditions_;  ///< Largest first.
    double texels_ = 0;                                                    ///< In all decoded renditions.
    std::int64_t sweeps_ = 0;
};

}  // namespace marivelle
