/*
 * Masks a layer by a coverage's cells, which whitePixel turns into texels. Each draw finds the
 * coverage's copy, uploads the cells changed since the last draw as one block, and hands the
 * texture to the canvas, which keeps what lies inside it or, for an erasing command, outside it.
 * The count of changes already uploaded links one draw to the next, so the list of changes must
 * only grow.
 */
#include "platform/sdl/CoveragePainter.h"

#include <algorithm>

#include "platform/sdl/Textures.h"

namespace marivelle {
namespace {

constexpr SDL_Rect allCells{0, 0, Coverage::width, Coverage::height};

SDL_Rect changedSince(const Coverage& coverage, std::size_t known) {
    SDL_Rect changed{};
    for (std::size_t i = known; i < coverage.changes.size(); ++i) {
        const auto [x, y, width, height] = coverage.changes[i];
        const SDL_Rect patch{x, y, width, height};
        SDL_UnionRect(&changed, &patch, &changed);
    }
    return changed;
}

void upload(const Coverage& coverage, const SDL_Rect& cells, SDL_Texture* texture) {
    SDL_Rect block;
    // With no new changes the union is empty, so nothing is uploaded.
    if (!SDL_IntersectRect(&cells, &allCells, &block)) return;
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(block.w) * block.h);
    auto next = texels.begin();
    for (std::ptrdiff_t y = block.y; y < block.y + block.h; ++y) {
        const auto row = coverage.cells.begin() + y * Coverage::width + block.x;
        next = std::transform(row, row + block.w, next, whitePixel);
    }
    SDL_UpdateTexture(texture, &block, texels.data(), block.w * 4);
}

}  // namespace

void CoveragePainter::draw(const ApplyCoverage& command, Canvas& canvas) {
    const Coverage& coverage = *command.coverage;
    Copy& copy = copies_[command.coverage];
    // Worked out before the texture is made, as a new one holds nothing yet and needs every cell.
    const SDL_Rect stale = copy.texture ? changedSince(coverage, copy.changes) : allCells;
    if (!copy.texture) copy.texture = makeTexture(renderer_, {Coverage::width, Coverage::height});
    upload(coverage, stale, copy.texture.get());
    copy.changes = coverage.changes.size();

    canvas.draw(copy.texture.get(), bleedArea, viewport_.toPixels(),
                command.erase ? Blend::keepOutside : Blend::keepInside);
}

void CoveragePainter::sweep() {
    std::erase_if(copies_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace marivelle
