#include "platform/sdl/Patches.h"

#include <algorithm>
#include <utility>

namespace marivelle {
namespace {

constexpr int cellSide = 32;

/// The opaque parts are found in blocks of texels this wide, which is close enough to their edges.
constexpr int blockSide = 4;
/// The most opaque parts that a picture has, and the fewest blocks in one: more and smaller ones would cost
/// more to look for under than they save.
constexpr std::size_t mostOpaqueParts = 4;
constexpr int fewestBlocks = 16;

/// Blocks, row by row, each set if it is opaque and so are the texels round it, which smooth sampling within
/// the block mixes in. A block at the picture's edge is never set: beyond it lies nothing.
std::vector<std::uint8_t> opaqueBlocks(std::span<const std::uint8_t> alpha, Size size, int columns,
                                       int rows) {
    std::vector<std::uint8_t> blocks(static_cast<std::size_t>(columns) * rows, 1);
    std::vector<std::uint8_t> inRow(columns);
    for (int y = 0; y < size.height; ++y) {
        const auto row = alpha.subspan(static_cast<std::size_t>(y) * size.width, size.width);
        for (int column = 0; column < columns; ++column) {
            const int first = column * blockSide - 1, last = first + blockSide + 2;
            inRow[column] = first >= 0 && last <= size.width &&
                            std::all_of(row.begin() + first, row.begin() + last,
                                        [](std::uint8_t texel) { return texel == 0xFF; });
        }
        // The blocks whose texels, with those round them, take in this row.
        const int top = std::max((y + 1 - blockSide) / blockSide, 0);
        for (int block = top; block < rows && block * blockSide - 1 <= y; ++block) {
            if (y >= block * blockSide + blockSide + 1) continue;
            for (int column = 0; column < columns; ++column)
                blocks[static_cast<std::size_t>(block) * columns + column] &= inRow[column];
        }
    }
    // The blocks whose surround reaches beyond the top or the bottom.
    for (int block = 0; block < rows; ++block) {
        if (block * blockSide - 1 >= 0 && block * blockSide + blockSide + 1 <= size.height) continue;
        std::fill_n(blocks.begin() + static_cast<std::ptrdiff_t>(block) * columns, columns, 0);
    }
    return blocks;
}

/// The largest rectangle of set blocks, in blocks; the classic sweep of rows with a stack of column heights.
Rect largestSet(const std::vector<std::uint8_t>& blocks, int columns, int rows) {
    std::vector<int> heights(columns + 1);
    std::vector<int> stack;
    Rect best;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            heights[column] =
                blocks[static_cast<std::size_t>(row) * columns + column] ? heights[column] + 1 : 0;
        stack.clear();
        for (int column = 0; column <= columns; ++column) {
            while (!stack.empty() && heights[stack.back()] >= heights[column]) {
                const int height = heights[stack.back()];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const Rect each{1.0 * left, 1.0 * row - height + 1, 1.0 * column - left, 1.0 * height};
                if (each.width * each.height > best.width * best.height) best = each;
            }
            stack.push_back(column);
        }
    }
    return best;
}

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

std::vector<Rect> opaqueParts(std::span<const std::uint8_t> alpha, Size size) {
    const int columns = size.width / blockSide, rows = size.height / blockSide;
    std::vector<Rect> parts;
    if (columns == 0 || rows == 0) return parts;
    std::vector<std::uint8_t> blocks = opaqueBlocks(alpha, size, columns, rows);
    while (parts.size() < mostOpaqueParts) {
        const Rect part = largestSet(blocks, columns, rows);
        if (part.width * part.height < fewestBlocks) break;
        for (auto row = static_cast<int>(part.y); row < part.bottom(); ++row) {
            std::fill_n(
                blocks.begin() + static_cast<std::ptrdiff_t>(row) * columns + static_cast<int>(part.x),
                static_cast<int>(part.width), 0);
        }
        const double side = blockSide;
        parts.push_back({part.x * side / size.width, part.y * side / size.height,
                         part.width * side / size.width, part.height * side / size.height});
    }
    return parts;
}

}  // namespace marivelle
