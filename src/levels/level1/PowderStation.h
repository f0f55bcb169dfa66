/*
 * Declares the concealer and powder page; the amounts and the current shade are kept in Look.
 */
#pragma once

#include "levels/common/SidePanel.h"
#include "levels/common/Tasks.h"
#include "levels/level1/Level1_A.h"

namespace marivelle::level1 {

/// Concealer, and compact powder in three shades.
class PowderStation final : public FaceStation {
public:
    explicit PowderStation(Level1_A& owner);

    std::string_view firstItem() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;

private:
    void showShade();
    void takeBrush();
    void conceal();
    void powder();

    // Empty until the powder case is first pressed; press() uses that to tell opening the panel
    // from using it.
    Owned<SidePanel> panel_;
    TaskList tasks_;
};

}  // namespace marivelle::level1
