#pragma once

#include <optional>

#include "levels/common/DimmedPopup.h"
#include "levels/common/Painter.h"
#include "levels/common/StepScreen.h"
#include "levels/common/ZoneSweep.h"
#include "levels/level3/Look.h"

namespace marivelle::level3 {

/// The popup in which the chosen collar is painted. A brush rubs the plain collar off a coloured one, and a
/// single stroke over all five of its zones makes that colour the dog's. The screen answers its two buttons.
class CollarWorkshop final : public DimmedPopup {
public:
    CollarWorkshop(StepScreen& screen, PetOutfit& outfit);

private:
    void takeBrush(const Tool& brush);
    void paint(Point pointer);
    void finish();

    StepScreen& screen_;
    PetOutfit& outfit_;
    std::optional<Painter> painter_;
    ZoneSweep zones_;
};

}  // namespace marivelle::level3
