/*
 * Paints thick lines into a grid of 8-bit cells laid over the bleed area, one cell a unit.
 * `lineTo` stamps the segment from the pen to the new point and logs the touched rectangle in
 * `changes`, and `covered` reads the grid back. Points come in stage units and lose `corner`
 * before they index a cell.
 */
#include "stage/Stroke.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace marivelle {
namespace {

constexpr Point corner{bleedArea.x, bleedArea.y};
// The width of the line's soft edge. At one cell a unit, a harder one shows steps on a large screen.
constexpr double feather = 2;

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

double distanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from;
    const double length2 = dot(along, along);
    // Holding t within the segment gives the round tips, and a segment of no length becomes a dot
    // instead of a division by zero.
    const double t = length2 > 0 ? std::clamp(dot(point - from, along) / length2, 0.0, 1.0) : 0;
    const Point gap = point - (from + along * t);
    return std::sqrt(dot(gap, gap));
}

// The first cell within `reach` of a and b along one axis, and the number of such cells.
std::pair<int, int> cellRange(double a, double b, double reach, double cells) {
    // Clamped while still a double, so that a far-off point can't overflow the int. A segment
    // wholly outside clamps both ends to the same edge and gives a count of 0.
    const auto first = static_cast<int>(std::clamp(std::floor(std::min(a, b) - reach), 0.0, cells));
    const auto end = static_cast<int>(std::clamp(std::ceil(std::max(a, b) + reach), 0.0, cells));
    return {first, end - first};
}

std::size_t cellAt(int column, int row) {
    return static_cast<std::size_t>(row) * Coverage::width + column;
}

}  // namespace

void Stroke::lineTo(Point point) {
    // The pen moves even if nothing gets painted, so the next segment starts from here.
    const Point from = std::exchange(pen_, point) - corner;
    const Point to = point - corner;
    const double reach = radius_ + feather / 2;
    const auto [left, width] = cellRange(from.x, to.x, reach, Coverage::width);
    const auto [top, height] = cellRange(from.y, to.y, reach, Coverage::height);
    if (width == 0 || height == 0) return;

    for (int row = top; row < top + height; ++row) {
        for (int column = left; column < left + width; ++column) {
            std::uint8_t& cell = coverage_->cells[cellAt(column, row)];
            if (cell == 255) continue;
            // With a radius of 10 the reach is 11: a cell centre 9 units away gets 255, one 10
            // away 127 and one 11 away 0.
            const double depth = reach - distanceToSegment({column + 0.5, row + 0.5}, from, to);
            // The larger value wins, so overlapping segments neither build up an edge nor wear it
            // away.
            cell = std::max(cell, static_cast<std::uint8_t>(255 * std::clamp(depth / feather, 0.0, 1.0)));
        }
    }
    coverage_->changes.push_back({left, top, width, height});
}

bool covered(const Coverage& coverage, Point point) {
    const Point cell = point - corner;
    if (cell.x < 0 || cell.y < 0 || cell.x >= Coverage::width || cell.y >= Coverage::height) return false;
    return coverage.cells[cellAt(static_cast<int>(cell.x), static_cast<int>(cell.y))] >= 128;
}

void Stroke::coverAllBut(const Stroke& other) {
    // Overwrites what was painted here before, which is why the whole grid is logged as changed.
    std::ranges::transform(other.coverage_->cells, coverage_->cells.begin(),
                           [](std::uint8_t cell) { return static_cast<std::uint8_t>(255 - cell); });
    coverage_->changes.push_back({0, 0, Coverage::width, Coverage::height});
}

bool Stroke::covers(Point point) const {
    return covered(*coverage_, point);
}

}  // namespace marivelle
