#pragma once

#include "stage/View.h"

namespace marivelle {

/// A box `popup` that springs open while `alphaPatch` dims the screen behind it. It goes without ceremony.
class DimmedPopup : public View {
public:
    DimmedPopup(Clip& screen, std::string_view symbol) : View(screen, symbol) {
        at("popup").setScale(0);
        at("alphaPatch").alpha = 0;
        scope.tween(at("popup"), 0.3, {.scale = 1}, Ease::backOut);
        scope.tween(at("alphaPatch"), 0.5, {.alpha = 0.7});
    }
};

}  // namespace marivelle
