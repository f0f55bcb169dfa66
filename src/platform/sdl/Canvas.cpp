/*
 * Paints a frame with an SDL renderer, either into a picture texture that outlasts the frame or
 * straight onto the display. A frame starts with clear() or redraw(), which choose the target, set
 * the bottom clip and list the boxes to paint. Drawing then repeats its work in each box it
 * touches, and present() copies the picture to the display if one was used. A layer pushes a clip
 * and draws into a texture of its own; ending it pops the clip and blends the texture into what
 * lies below, so the two calls must pair up.
 */
#include "platform/sdl/Canvas.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/sdl/Textures.h"

namespace marivelle {
namespace {

/// Frames the game on a display that is longer or wider than the art.
constexpr Colour surround = 0x2A0B3E;

// Weighs what is drawn by `colour` and `alpha`, weighs all four channels below by `below`, and
// adds the two.
SDL_BlendMode mix(SDL_BlendFactor colour, SDL_BlendFactor alpha, SDL_BlendFactor below) {
    return SDL_ComposeCustomBlendMode(colour, below, SDL_BLENDOPERATION_ADD, alpha, below,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode modeOf(Blend blend) {
    constexpr auto all = SDL_BLENDFACTOR_ONE;
    constexpr auto none = SDL_BLENDFACTOR_ZERO;
    switch (blend) {
        case Blend::over:
            // Colours count as already multiplied by their alpha, so they go in at full weight:
            // half-clear white is 0.5 in all four channels.
            return mix(all, all, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
        case Blend::addColour:
            // Leaves the alpha below as it was, so light added to a layer does not make it more
            // solid.
            return mix(all, none, all);
        case Blend::keepInside:
            // The drawn colour counts for nothing; its alpha scales what is below. Under an alpha
            // of 0.25, a value of 0.8 becomes 0.2 here and 0.6 with keepOutside.
            return mix(none, none, SDL_BLENDFACTOR_SRC_ALPHA);
        case Blend::keepOutside:
            return mix(none, none, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
        case Blend::replace:
            break;
    }
    return SDL_BLENDMODE_NONE;
}

Uint8 toByte(float share) {
    // Clamped before the cast, so that 1.2 gives 255; 0.5 gives 128.
    return static_cast<Uint8>(std::lround(std::clamp(share, 0.0F, 1.0F) * 255));
}

SDL_Rect toSdl(const Rect& whole) {
    return {static_cast<int>(whole.x), static_cast<int>(whole.y), static_cast<int>(whole.width),
            static_cast<int>(whole.height)};
}

void setColour(SDL_Renderer* renderer, Colour colour) {
    SDL_SetRenderDrawColor(renderer, colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF, 0xFF);
}

Rect roundedOutwards(const Rect& rect) {
    // An empty rectangle would otherwise grow: one of no width at 10.5 would come out a pixel
    // wide.
    if (rect.empty()) return {};
    const Point first{std::floor(rect.x), std::floor(rect.y)};
    return {first.x, first.y, std::ceil(rect.right()) - first.x, std::ceil(rect.bottom()) - first.y};
}

/// The box round the corners.
Rect reachOf(std::span<const SDL_Vertex> corners) {
    if (corners.empty()) return {};
    SDL_FPoint least = corners.front().position, most = least;
    for (const SDL_Vertex& corner : corners) {
        least = {std::min(least.x, corner.position.x), std::min(least.y, corner.position.y)};
        most = {std::max(most.x, corner.position.x), std::max(most.y, corner.position.y)};
    }
    return roundedOutwards(
        {least.x, least.y, static_cast<double>(most.x) - least.x, static_cast<double>(most.y) - least.y});
}

}  // namespace

bool Canvas::canDrawWith(SDL_Renderer* renderer) {
    return SDL_SetRenderDrawBlendMode(renderer, modeOf(Blend::keepInside)) == 0;
}

Canvas::Canvas(SDL_Renderer* renderer, const Viewport& viewport, bool useDisplayFrame)
    : renderer_(renderer),
      viewport_(viewport),
      display_(useDisplayFrame ? DisplayMemory(renderer) : DisplayMemory()),
      pacer_(renderer) {
    if (!display_.mayKeep()) makePicture();
}

// True means that the next frame cannot build on the last one, even if a picture has just been
// made, since the new texture holds nothing of it yet.
bool Canvas::lostPicture() {
    if (picture_ || display_.keepsLast()) return false;
    if (!display_.mayKeep()) makePicture();
    return true;
}

void Canvas::makePicture() {
    // If no texture can be made, picture_ stays null and frames go straight to the display.
    picture_ = makeTexture(renderer_, viewport_.size(), SDL_TEXTUREACCESS_TARGET);
    if (picture_) SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeNearest);
}

void Canvas::clear(bool keep) {
    // Without `keep` the frame bypasses the picture, which is left as it was.
    onDisplay_ = !keep || !picture_;
    const Rect shown = viewport_.shown();
    const auto width = static_cast<double>(viewport_.size().width);
    const auto height = static_cast<double>(viewport_.size().height);
    // Opened to the whole display for the surround, which lies outside the shown part; narrowed
    // again below.
    clips_ = {{0, 0, width, height}};
    aimAtTop();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    setColour(renderer_, surround);
    for (const Rect& band :
         {Rect{0, 0, width, shown.y}, Rect{0, shown.bottom(), width, height - shown.bottom()},
          Rect{0, shown.y, shown.x, shown.height},
          Rect{shown.right(), shown.y, width - shown.right(), shown.height}}) {
        const SDL_Rect pixels = toSdl(band);
        if (!band.empty()) SDL_RenderFillRect(renderer_, &pixels);
    }
    clips_ = {shown};
    boxes_ = {shown};
    aimAtTop();
}

void Canvas::redraw(std::span<const Rect> boxes) {
    onDisplay_ = !picture_;
    boxes_.clear();
    Rect all;
    for (const Rect& box : boxes) {
        const Rect inside = roundedOutwards(box).intersected(viewport_.shown());
        if (inside.empty()) continue;
        boxes_.push_back(inside);
        all = all.united(inside);
    }
    // Only an outer bound: boxes from 0 to 10 and from 90 to 100 give a clip from 0 to 100, but
    // nothing between them is painted.
    clips_ = {all};
    aimAtTop();
}

void Canvas::narrow(std::span<const Rect> parts) {
    boxes_.clear();
    std::ranges::copy_if(parts, std::back_inserter(boxes_), [](const Rect& part) { return !part.empty(); });
}

bool Canvas::shows(const Rect& box) const {
    const Rect reach = box.intersected(clips_.back());
    return std::ranges::any_of(boxes_, [&](const Rect& each) { return each.overlaps(reach); });
}

// Runs `work` once for each box that `reach` touches under the top clip. The scissor is the box's
// whole visible part, while `work` gets the piece within `reach`, for fills and copies to cover.
// Pixels shared by two boxes would be blended twice, so the boxes should not overlap.
template <typename Work>
void Canvas::inBoxes(const Rect& reach, const Work& work) {
    const Rect clip = clips_.back().intersected(reach);
    if (clip.empty()) return;
    for (const Rect& box : boxes_) {
        const Rect part = box.intersected(clips_.back());
        if (!part.overlaps(clip)) continue;
        const SDL_Rect pixels = toSdl(part);
        SDL_RenderSetClipRect(renderer_, &pixels);
        work(toSdl(part.intersected(clip)));
    }
}

void Canvas::present() {
    if (onDisplay_) return;
    pacer_.turn();
    SDL_SetRenderTarget(renderer_, nullptr);
    // The copy must also cover the surround, which the last box's scissor would cut off.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, picture_.get(), nullptr, nullptr);
}

void Canvas::fill(Colour colour) {
    const SDL_Rect all = toSdl(clips_.back());
    setColour(renderer_, colour);
    // A clear gives the same pixels and draws nothing, so the first frame, the splash's bare colour, needs no
    // shader made for it. It takes no notice of the clip, so only a fill of the whole target can be one.
    const SDL_Rect target{0, 0, viewport_.size().width, viewport_.size().height};
    if (boxes_.size() == 1 && boxes_.front() == clips_.back() && SDL_RectEquals(&all, &target)) {
        SDL_RenderClear(renderer_);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    inBoxes(clips_.back(), [this](const SDL_Rect& part) { SDL_RenderFillRect(renderer_, &part); });
}

void Canvas::draw(SDL_Texture* texture, const Rect& area, const Matrix& matrix, Blend blend,
                  const Shade& shade, std::span<const Rect> patches) {
    if (!texture || clips_.back().empty()) return;
    const SDL_Color colour{toByte(shade[0]), toByte(shade[1]), toByte(shade[2]), toByte(shade[3])};
    // Takes shares of the texture: in an area 40 wide at 100, a `u` of 0.25 lies at 110 before the
    // matrix is applied.
    const auto corner = [&](double u, double v) {
        const Point at = matrix.apply(Point{area.x + u * area.width, area.y + v * area.height});
        return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)},
                          colour,
                          {static_cast<float>(u), static_cast<float>(v)}};
    };
    corners_.clear();
    triangles_.clear();
    for (const Rect& patch : patches) {
        const int first = static_cast<int>(corners_.size());
        corners_.insert(corners_.end(),
                        {corner(patch.x, patch.y), corner(patch.right(), patch.y),
                         corner(patch.right(), patch.bottom()), corner(patch.x, patch.bottom())});
        // Two triangles that share a diagonal; the second patch gets 4, 5, 6 and 4, 6, 7.
        triangles_.insert(triangles_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    SDL_SetTextureBlendMode(texture, modeOf(blend));
    inBoxes(reachOf(corners_), [this, texture](const SDL_Rect&) {
        SDL_RenderGeometry(renderer_, texture, corners_.data(), static_cast<int>(corners_.size()),
                           triangles_.data(), static_cast<int>(triangles_.size()));
    });
}

void Canvas::beginLayer(const Rect& area) {
    // Pushed even when nothing will show, so that endLayer() has a clip to pop.
    clips_.push_back(roundedOutwards(area).intersected(clips_.back()));
    if (layers_.size() < depth()) {
        layers_.push_back(makeTexture(renderer_, viewport_.size(), SDL_TEXTUREACCESS_TARGET));
        SDL_SetTextureScaleMode(layers_.back().get(), SDL_ScaleModeNearest);
    }
    // Without a texture the layer gets an empty clip, and whatever is drawn in it is skipped.
    if (!layers_[depth() - 1]) clips_.back() = {};
    if (clips_.back().empty()) return;

    aimAtTop();
    // Only the parts in the boxes are ever put on the picture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Textures are reused at the same depth, so what an earlier layer left must be wiped to fully
    // clear.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    inBoxes(clips_.back(), [this](const SDL_Rect& part) { SDL_RenderFillRect(renderer_, &part); });
}

// Drops the outermost pixels of the box from the layer: edges at 10.4 and 20.6 move to 11.4 and
// 19.6, then round outwards to 11 and 20.
void Canvas::trimLayer(const Rect& box) {
    clips_.back() =
        clips_.back().intersected(roundedOutwards({box.x + 1, box.y + 1, box.width - 2, box.height - 2}));
}

void Canvas::endLayer(Blend blend) {
    if (depth() == 0) return;
    const Rect area = clips_.back();
    clips_.pop_back();
    // Under an empty clip beginLayer() never moved the target, so there is nothing to restore.
    if (!clips_.back().empty()) aimAtTop();
    if (area.empty()) return;

    // With the clip popped, depth() is the index of the layer just closed.
    SDL_Texture* layer = layers_[depth()].get();
    SDL_SetTextureBlendMode(layer, modeOf(blend));
    // Pixels outside the layer's area stay untouched, even by keepInside, which would clear them
    // if the whole texture were copied.
    inBoxes(area, [this, layer](const SDL_Rect& part) { SDL_RenderCopy(renderer_, layer, &part, &part); });
}

void Canvas::aimAtTop() {
    SDL_Texture* base = onDisplay_ ? nullptr : picture_.get();
    SDL_Texture* const target = depth() == 0 ? base : layers_[depth() - 1].get();
    if (target != SDL_GetRenderTarget(renderer_)) {
        pacer_.turn();
        SDL_SetRenderTarget(renderer_, target);
        // The renderer would keep the last target's scissor for the same box, but a texture counts its rows
        // from the other end than the display does.
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    // Set even if the target is unchanged, because the top clip may have changed.
    const SDL_Rect clip = toSdl(clips_.back());
    SDL_RenderSetClipRect(renderer_, &clip);
}

}  // namespace marivelle
