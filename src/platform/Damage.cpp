#include "platform/Damage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

namespace marivelle {
namespace {

/// Boxes beyond this many are joined; each costs a draw for each picture that it meets.
constexpr std::size_t mostBoxes = 8;

/// Longer lists are taken to differ from their first change on.
constexpr std::size_t mostCompared = 1 << 20;

/// The nudge that puts a backdrop's texels on pixels reaches this far beyond its box.
constexpr double fringe = 1;

Rect wholePixels(const Rect& box) {
    if (box.empty()) return {};
    const double left = std::floor(box.x) - fringe, top = std::floor(box.y) - fringe;
    return {left, top, std::ceil(box.right()) + fringe - left, std::ceil(box.bottom()) + fringe - top};
}

double areaOf(const Rect& box) {
    return box.empty() ? 0 : box.width * box.height;
}

/// A text's letters may stand out of its box by some of their size: the typefaces' own curls and tails.
Rect textBox(const DrawText& text) {
    const Rect& box = text.style.box;
    const double margin = text.style.size;
    return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

/// The cells of the coverage that changed between the two revisions, in stage units, with the neighbours that
/// smooth sampling mixes in.
Rect changedCells(const Coverage& coverage, std::size_t from, std::size_t to) {
    Rect cells;
    for (std::size_t i = from; i < to && i < coverage.changes.size(); ++i) {
        const Coverage::Patch& patch = coverage.changes[i];
        cells = cells.united(
            {bleedArea.x + patch.x - 1, bleedArea.y + patch.y - 1, patch.width + 2.0, patch.height + 2.0});
    }
    return cells;
}

/// Where the later of two applications of one coverage differs from the earlier, if that can be told.
std::optional<Rect> grownCoverage(const DrawCommand& before, const DrawCommand& now,
                                  const Viewport& viewport) {
    const auto* earlier = std::get_if<ApplyCoverage>(&before);
    const auto* later = std::get_if<ApplyCoverage>(&now);
    if (!earlier || !later || earlier->coverage != later->coverage || earlier->erase != later->erase ||
        earlier->revision > later->revision || !later->coverage) {
        return std::nullopt;
    }
    return wholePixels(
        viewport.toPixels().apply(changedCells(*later->coverage, earlier->revision, later->revision)));
}

/// How many layers are open round each command.
std::vector<int> depthsOf(std::span<const DrawCommand> commands) {
    std::vector<int> depths;
    depths.reserve(commands.size());
    int depth = 0;
    for (const DrawCommand& command : commands) {
        if (std::holds_alternative<EndLayer>(command) && depth > 0) --depth;
        depths.push_back(depth);
        if (std::holds_alternative<BeginLayer>(command)) ++depth;
    }
    return depths;
}

/// The pixels that drawing the two together costs beyond drawing them apart.
double waste(const Rect& a, const Rect& b) {
    return areaOf(a.united(b)) - areaOf(a) - areaOf(b) + areaOf(a.intersected(b));
}

/// The same pixels in boxes that do not overlap: bands of rows, cut where the boxes that cross a band begin
/// and end, and each box grown down for as long as the next band has the same cut.
std::vector<Rect> apart(const std::vector<Rect>& boxes) {
    std::vector<double> edges;
    for (const Rect& box : boxes) edges.insert(edges.end(), {box.y, box.bottom()});
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<Rect> done, growing, next;
    std::vector<std::pair<double, double>> spans;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const double top = edges[band], bottom = edges[band + 1];
        spans.clear();
        for (const Rect& box : boxes) {
            if (box.y <= top && box.bottom() >= bottom) spans.emplace_back(box.x, box.right());
        }
        std::ranges::sort(spans);
        next.clear();
        for (std::size_t i = 0; i < spans.size();) {
            const double left = spans[i].first;
            double right = spans[i].second;
            for (++i; i < spans.size() && spans[i].first <= right; ++i)
                right = std::max(right, spans[i].second);
            const auto above = std::ranges::find_if(growing, [&](const Rect& each) {
                return each.x == left && each.right() == right && each.bottom() == top;
            });
            if (above == growing.end()) {
                next.push_back({left, top, right - left, bottom - top});
            } else {
                next.push_back({left, above->y, right - left, bottom - above->y});
                above->width = 0;
            }
        }
        for (const Rect& each : growing) {
            if (!each.empty()) done.push_back(each);
        }
        std::swap(growing, next);
    }
    done.insert(done.end(), growing.begin(), growing.end());
    return done;
}

/// Joins the two boxes that cost least more together than apart, the first such pair in their order, until
/// few are left. Each box keeps the one after it that it joins best, so that a join looks anew only at the
/// boxes whose best it changes: a screen of confetti gives hundreds of boxes.
void joinClosest(std::vector<Rect>& boxes) {
    const std::size_t count = boxes.size();
    if (count <= mostBoxes) return;
    std::vector<bool> gone(count);
    std::vector<std::size_t> partner(count);
    std::vector<double> least(count);
    const auto look = [&](std::size_t i) {
        partner[i] = count;
        least[i] = std::numeric_limits<double>::infinity();
        for (std::size_t j = i + 1; j < count; ++j) {
            if (gone[j]) continue;
            const double each = waste(boxes[i], boxes[j]);
            if (each < least[i]) {
                least[i] = each;
                partner[i] = j;
            }
        }
    };
    for (std::size_t i = 0; i < count; ++i) look(i);
    for (std::size_t left = count; left > mostBoxes; --left) {
        std::size_t first = count;
        for (std::size_t i = 0; i < count; ++i) {
            if (!gone[i] && partner[i] < count && (first == count || least[i] < least[first])) first = i;
        }
        const std::size_t kept = first, joining = partner[first];
        boxes[kept] = boxes[kept].united(boxes[joining]);
        gone[joining] = true;
        // Boxes after the one that went have neither of the two after them.
        for (std::size_t i = 0; i < joining; ++i) {
            if (gone[i]) continue;
            if (i == kept || partner[i] == kept || partner[i] == joining) {
                look(i);
            } else if (i < kept) {
                const double each = waste(boxes[i], boxes[kept]);
                if (each < least[i] || (each == least[i] && kept < partner[i])) {
                    least[i] = each;
                    partner[i] = kept;
                }
            }
        }
    }
    std::size_t to = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!gone[i]) boxes[to++] = boxes[i];
    }
    boxes.resize(to);
}

/// Joins every two boxes that cost no more together than apart, and then the closest until few are left;
/// then cuts them where they overlap.
std::vector<Rect> joined(std::vector<Rect> boxes) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size();) {
                if (waste(boxes[i], boxes[j]) > 0) {
                    ++j;
                    continue;
                }
                boxes[i] = boxes[i].united(boxes[j]);
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }
    joinClosest(boxes);
    return apart(boxes);
}

/// A box is cut into no more parts than this.
constexpr std::size_t mostParts = 8;

/// What a draw costs beyond its pixels, in pixels: each part of a box takes a draw of each picture in it.
constexpr double pixelsPerDraw = 16384;

/// A picture that hides less than this each way saves less than the draws that it would cut others into.
constexpr double leastHidden = 16;

/// Takes what the cover hides out of the parts, which stay apart, and returns how many pixels that was.
double cutOut(std::vector<Rect>& parts, const Rect& cover) {
    double hidden = 0;
    for (std::size_t i = 0; i < parts.size();) {
        const Rect part = parts[i];
        const Rect over = part.intersected(cover);
        if (over.empty()) {
            ++i;
            continue;
        }
        hidden += over.width * over.height;
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
        const std::array rest{Rect{part.x, part.y, part.width, over.y - part.y},
                              Rect{part.x, over.bottom(), part.width, part.bottom() - over.bottom()},
                              Rect{part.x, over.y, over.x - part.x, over.height},
                              Rect{over.right(), over.y, part.right() - over.right(), over.height}};
        for (const Rect& each : rest) {
            if (each.empty()) continue;
            parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(i), each);
            ++i;
        }
    }
    return hidden;
}

/// What of the box the covers leave, in parts apart. The largest are taken out first, and any that would
/// cut it into more parts than it saves draws is passed over.
void uncovered(const Rect& box, std::span<const Rect> covers, std::vector<Rect>& parts) {
    parts.clear();
    if (box.empty()) return;
    std::vector<Rect> over, before;
    for (const Rect& cover : covers) {
        const Rect each = cover.intersected(box);
        if (!each.empty()) over.push_back(each);
    }
    std::ranges::sort(over, std::greater{}, [](const Rect& each) { return each.width * each.height; });
    parts.push_back(box);
    for (const Rect& cover : over) {
        before = parts;
        const double hidden = cutOut(parts, cover);
        const double more = static_cast<double>(parts.size()) - static_cast<double>(before.size());
        if (parts.size() > mostParts || hidden < more * pixelsPerDraw) parts = before;
        if (parts.empty()) return;
    }
}

}  // namespace

std::vector<Rect> reachOf(std::span<const DrawCommand> commands, const Viewport& viewport) {
    const Matrix& toPixels = viewport.toPixels();
    std::vector<Rect> layers{viewport.shown()};
    std::vector<Rect> reach;
    reach.reserve(commands.size());
    for (const DrawCommand& command : commands) {
        Rect box;
        // A clear picture, or a text none of which is shown yet, is not drawn at all.
        if (const auto* image = std::get_if<DrawImage>(&command)) {
            if (image->image && image->paint.alpha > 0)
                box = wholePixels((toPixels * image->matrix).apply(image->image->area));
        } else if (const auto* text = std::get_if<DrawText>(&command)) {
            if (text->shown > 0 && text->paint.alpha > 0)
                box = wholePixels((toPixels * text->matrix).apply(textBox(*text)));
        } else if (std::holds_alternative<ApplyCoverage>(command)) {
            box = layers.back();
        } else if (const auto* begin = std::get_if<BeginLayer>(&command)) {
            layers.push_back(wholePixels(toPixels.apply(begin->area)).intersected(layers.back()));
            box = layers.back();
        } else if (layers.size() > 1) {
            box = layers.back();
            layers.pop_back();
        }
        reach.push_back(box.intersected(layers.back()));
    }
    return reach;
}

std::vector<Rect> damageBetween(std::span<const DrawCommand> before, std::span<const DrawCommand> now,
                                const Viewport& viewport) {
    std::size_t first = 0;
    while (first < before.size() && first < now.size() && before[first] == now[first]) ++first;
    if (first == before.size() && first == now.size()) return {};

    const std::vector<Rect> reachBefore = reachOf(before, viewport), reachNow = reachOf(now, viewport);
    const std::vector<int> depthsBefore = depthsOf(before), depthsNow = depthsOf(now);
    // A command is the same only in the same layers: one that moves out of a layer or into one is drawn anew.
    const auto same = [&](std::size_t i, std::size_t j) {
        return before[i] == now[j] && reachBefore[i] == reachNow[j] && depthsBefore[i] == depthsNow[j];
    };
    std::vector<Rect> changed;
    const auto add = [&changed](const Rect& box) {
        if (!box.empty()) changed.push_back(box);
    };
    // Commands between two that stayed. Where as many went as came, most often each was changed in place.
    const auto replace = [&](std::size_t fromBefore, std::size_t toBefore, std::size_t fromNow,
                             std::size_t toNow) {
        const bool inPlace = toBefore - fromBefore == toNow - fromNow;
        for (std::size_t i = fromBefore, j = fromNow; inPlace && i < toBefore; ++i, ++j) {
            const auto grown = grownCoverage(before[i], now[j], viewport);
            if (grown && depthsBefore[i] == depthsNow[j]) {
                add(grown->intersected(reachNow[j]));
            } else {
                add(reachBefore[i]);
                add(reachNow[j]);
            }
        }
        for (std::size_t i = fromBefore; !inPlace && i < toBefore; ++i) add(reachBefore[i]);
        for (std::size_t j = fromNow; !inPlace && j < toNow; ++j) add(reachNow[j]);
    };

    // The longest run of commands that both lists have in the same order, found from the ends of the lists.
    const std::size_t rows = before.size() - first + 1, columns = now.size() - first + 1;
    if (rows * columns > mostCompared) {
        replace(first, before.size(), first, now.size());
        return joined(std::move(changed));
    }
    std::vector<std::uint16_t> longest(rows * columns);
    const auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& {
        return longest[(i - first) * columns + j - first];
    };
    for (std::size_t i = before.size(); i-- > first;) {
        for (std::size_t j = now.size(); j-- > first;) {
            at(i, j) = same(i, j) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    std::size_t i = first, j = first, goneFrom = first, cameFrom = first;
    while (i < before.size() && j < now.size()) {
        if (same(i, j)) {
            replace(goneFrom, i, cameFrom, j);
            goneFrom = ++i;
            cameFrom = ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    replace(goneFrom, before.size(), cameFrom, now.size());
    return joined(std::move(changed));
}

std::vector<std::vector<Rect>> seenParts(std::span<const DrawCommand> commands, std::span<const Rect> reach,
                                         std::span<const std::vector<Rect>> hides,
                                         std::span<const Rect> boxes) {
    // Each command outside layers, or each layer with all that it holds, from the first command on.
    std::vector<std::pair<std::size_t, std::size_t>> units;
    int depth = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (depth == 0) units.emplace_back(i, i + 1);
        units.back().second = i + 1;
        if (std::holds_alternative<BeginLayer>(commands[i])) ++depth;
        if (std::holds_alternative<EndLayer>(commands[i]) && depth > 0) --depth;
    }

    std::vector<std::vector<Rect>> parts(commands.size());
    std::vector<Rect> covers, seen;
    for (const Rect& box : boxes) {
        covers.clear();
        for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
            const auto [first, last] = *unit;
            uncovered(reach[first].intersected(box), covers, seen);
            for (std::size_t i = first; i < last; ++i)
                parts[i].insert(parts[i].end(), seen.begin(), seen.end());
            if (last - first > 1) continue;
            for (const Rect& each : hides[first]) {
                const Rect cover = each.intersected(box);
                if (cover.width >= leastHidden && cover.height >= leastHidden) covers.push_back(cover);
            }
        }
    }
    return parts;
}

}  // namespace marivelle
