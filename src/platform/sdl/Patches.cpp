#include "platform/sdl/Patches.h"

#include <algorithm>

namespace marivelle {
namespace {

constexpr int cellSide = 32;

/// Smooth sampling reaches one texel beyond the cell.
bool isInked(std::span<const std::uint8_t> alpha, Size size, int left, int top) {
    const int first = std::max(left - 1, 0), last = std::min(left + cellSide + 1, size.width);
    for (int y = std::max(top - 1, 0); y < std::min(top + cellSide + 1, size.height); ++y) {
        const auto row = alpha.subspan(static_cast<std::size_t>(y) * size.width + first, last - first);
        if (std::ranges::any_of(row, [](std::uint8_t texel) { return texel != 0; })) return true;
    }
    return false;
}

/// Lengthens the patch above the run, if there is one just as wide.
void addRun(std::vector<Rect>& patches, const Rect& run) {
    const auto above = std::ranges::find_if(patches, [&](const Rect& patch) {
        return patch.bottom() == run.y && patch.x == run.x && patch.width == run.width;
    });
    if (above == patches.end()) {
        patches.push_back(run);
    } else {
        above->height += run.height;
    }
}

}  // namespace

std::vector<Rect> inkedPatches(std::span<const std::uint8_t> alpha, Size size) {
    const double width = size.width, height = size.height;
    std::vector<Rect> patches;
    for (int top = 0; top < size.height; top += cellSide) {
        for (int left = 0; left < size.width; left += cellSide) {
            Rect run{1.0 * left, 1.0 * top, 0, cellSide};
            for (; left < size.width && isInked(alpha, size, left, top); left += cellSide)
                run.width += cellSide;
            if (!run.empty()) addRun(patches, run.intersected({0, 0, width, height}));
        }
    }
    for (Rect& patch : patches)
        patch = {patch.x / width, patch.y / height, patch.width / width, patch.height / height};
    return patches;
}

}  // namespace marivelle
