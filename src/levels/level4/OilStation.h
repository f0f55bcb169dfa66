#pragma once

#include "levels/common/ZoneSweep.h"
#include "levels/level4/SpaStation.h"

namespace marivelle::level4 {

/// Oil is dripped on her hair and rubbed in, from the front and then from behind, where she also has her
/// massage.
class OilStation final : public SpaStation {
public:
    explicit OilStation(Level4_A& owner);

    std::string_view firstItem() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void putBack(const Tool& tool) override;
    bool stroke(const PointerEvent& event) override;
    void pressWithTool() override;
    void lift() override;
    void landed(const Tool& /*tool*/) override { guide(); }

private:
    /// How far the side that she shows has come.
    enum class Oiling { bare, pouring, rubbing, rubbedIn };

    /// Leads her through both sides, with hints and prompts as much as with tools.
    void guide();
    void takeBottle();
    void pourAtTip();
    void oilDroppingDone();
    void rub(Clip& spot);
    void finishRubbing();
    void turnHerRound();
    void takeMassageTool();

    std::vector<Clip*> spots() const;
    std::vector<Clip*> oilLayers() const;

    Oiling oiling_ = Oiling::bare;
    std::size_t drops_ = 0;
    ZoneSweep strands_;
    bool massaged_ = false;
};

}  // namespace marivelle::level4
