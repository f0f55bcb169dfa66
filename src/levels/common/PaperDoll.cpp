/*
 * Matches layer clips to slots by name and sends each to its key's frame.
 */
#include "levels/common/PaperDoll.h"

#include "stage/Clip.h"

namespace marivelle {
namespace {

void wear(Clip& layer, const std::string& key) {
    layer.hasLabel(key) ? layer.gotoAndStop(key) : layer.gotoAndStop(1);
}

}  // namespace

PaperDoll::PaperDoll(Clip& wearer, std::vector<Slot> slots) : scope_(wearer), slots_(std::move(slots)) {
    for (const Slot& slot : slots_) {
        // Bound to the look state's own string, so a layer met later wears the key as it is then.
        scope_.follow(wearer, slot.layer, [&key = slot.key](Clip& layer) { wear(layer, key); });
    }
}

void PaperDoll::refresh() const {
    for (const ClipPtr& clip : scope_.clip().family()) {
        for (const Slot& slot : slots_) {
            if (clip->name == slot.layer) wear(*clip, slot.key);
        }
    }
}

}  // namespace marivelle
