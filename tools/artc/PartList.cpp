/*
 * Collects parts in drawing order, narrowing their frames and joining neighbours made of marks.
 */
#include "artc/PartList.h"

#include <algorithm>

namespace marivelle::artc {
namespace {

std::vector<FrameSpan> intersection(const std::vector<FrameSpan>& these,
                                    const std::vector<FrameSpan>& those) {
    std::vector<FrameSpan> shared;
    for (const FrameSpan a : these) {
        for (const FrameSpan b : those) {
            // Both ends count: 1-10 and 5-20 share 5-10, while 1-4 and 5-8 give 5-4, which is
            // dropped.
            const FrameSpan both{std::max(a.first, b.first), std::min(a.last, b.last)};
            if (both.first <= both.last) shared.push_back(both);
        }
    }
    return shared;
}

}  // namespace

void PartList::add(Part part, const std::vector<FrameSpan>& frames) {
    auto& own = part.placement.frames;
    if (!frames.empty()) {
        own = own.empty() ? frames : intersection(own, frames);
        // An empty list means all frames, so a part left with none must go, or it would show
        // everywhere.
        if (own.empty()) return;
    }
    // Only the last part is a candidate, since joining an earlier one would change what covers
    // what.
    if (!part.marks.empty() && !parts_.empty() && !parts_.back().marks.empty() &&
        parts_.back().placement.frames == own) {
        std::ranges::move(part.marks, std::back_inserter(parts_.back().marks));
    } else {
        parts_.push_back(std::move(part));
    }
}

}  // namespace marivelle::artc
