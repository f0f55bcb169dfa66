#pragma once

#include "levels/level3/Breed.h"
#include "levels/level3/CollarWorkshop.h"
#include "levels/level3/OutfitScreen.h"
#include "levels/level3/Paws.h"

namespace marivelle::level3 {

/// The dog's turn: an outfit, a collar to paint and a cap on the first page, and its nails on the second.
class Level3_B final : public OutfitScreen {
public:
    Level3_B(LevelScene& level, const Breed& breed, PetOutfit& outfit);

private:
    void choose(const std::string& key) override;
    Sparkles sparklesFor(std::string_view button) const override;
    void resetChar() override;
    void showLook() override;
    void giveExp() override;

    void onUp();
    void onClick(const PointerEvent& event);
    void next();
    void prev();
    void reset();
    void putToolAway();

    void openWorkshop(const std::string& collar);
    void leaveWorkshop(bool done);

    void setNailScreen();
    void placeDog(Point position, double scale, double rotation) const;
    Paws::Coat coat() const;
    void takeNailTool(const std::string& key);
    void paintNails();

    const Breed& breed_;
    PetOutfit& outfit_;
    PaperDoll doll_;
    Owned<CollarWorkshop> workshop_;
    Owned<DimmedPopup> nailOffer_;
    bool showPop_ = true;  ///< The nails are offered once; after that Next leads straight to them.
    Paws paws_;
    Tool nailTool_;                   ///< Its home is wherever it was taken.
    std::string selectedKey_;         ///< What the nail tool applies.
    std::array<int, 2> nailsDone_{};  ///< Of each coat.
    Task sparkleSoundGap_;
};

}  // namespace marivelle::level3
