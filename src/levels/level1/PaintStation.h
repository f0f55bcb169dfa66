#pragma once

#include "levels/common/SidePanel.h"
#include "levels/common/Tasks.h"
#include "levels/common/ZoneSweep.h"
#include "levels/level1/Level1_A.h"

namespace marivelle::level1 {

/// One kind of painted make-up: a panel of looks, the tool that paints the chosen one, and its eraser.
class PaintStation final : public FaceStation {
public:
    struct Kit;

    PaintStation(Level1_A& owner, Makeup kind);

    std::string_view firstItem() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void putBack(const Tool& tool) override;

private:
    void openPanel();
    void take(const Tool& tool);
    /// The look that the tool in the hand leaves behind.
    std::string_view goal() const;
    void finish();

    Makeup kind_;
    const Kit& kit_;
    Look::Paint& paint_;
    Owned<SidePanel> panel_;
    Painter* painter_ = nullptr;  ///< The face's, while the tool in the hand has something to paint.
    ZoneSweep zones_;
    TaskList tasks_;  ///< Only their cheers, at every change of look: the page leads nowhere.
};

}  // namespace marivelle::level1
