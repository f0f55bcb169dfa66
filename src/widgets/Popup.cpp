/*
 * Opens a popup on construction and shuts it on `close`, by tweens on its dimming layer and its
 * boxes. The clip must hold a `blackPatch`.
 */
#include "widgets/Popup.h"

namespace marivelle {
namespace {

constexpr double fadeSeconds = 0.5;
constexpr double springSeconds = 0.3;

}  // namespace

Popup::Popup(Clip& popup, const std::vector<Clip*>& boxes) : scope_(popup) {
    Clip& dimming = popup.at("blackPatch");
    dimming.alpha = 0;
    scope_.tween(dimming, fadeSeconds, {.alpha = 0.7});
    for (Clip* box : boxes) {
        // Kept so that `close` can shrink the same boxes later.
        boxes_.push_back(box->share());
        box->setScale(0);
        scope_.tween(*box, springSeconds, {.scale = 1}, Ease::backOut);
    }
}

void Popup::close(Action closed) {
    closing_ = true;
    // `closed` hangs on the dimming because its 0.5 s outlast the boxes' 0.3 s.
    scope_.tween(scope_.clip().at("blackPatch"), fadeSeconds, {.alpha = 0}).then(std::move(closed));
    for (const ClipPtr& box : boxes_) scope_.tween(*box, springSeconds, {.scale = 0}, Ease::backIn);
}

}  // namespace marivelle
