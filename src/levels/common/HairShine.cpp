/*
 * Looks up a hairstyle's pace and turn in a table, then shrinks each of the wearer's glints to
 * nothing as it spins; "hair4", for one, takes 2.5 seconds over a full turn.
 */
#include "levels/common/HairShine.h"

#include <algorithm>
#include <array>

#include "stage/Clip.h"

namespace marivelle {
namespace {

struct Shine {
    std::string_view hair;
    double seconds;
    double turn;
};

constexpr auto shines = std::to_array<Shine>({{"hair1", 1.5, 90},
                                              {"hair2", 1, 180},
                                              {"hair3", 2, 60},
                                              {"hair4", 2.5, 360},
                                              {"hair5", 2, 40},
                                              {"hair6", 1, 100}});

}  // namespace

void shineHair(Scope& scope, Clip& wearer, std::string_view hair) {
    const auto* const shine = std::ranges::find(shines, hair, &Shine::hair);
    if (shine == shines.end()) return;
    for (const ClipPtr& glint : wearer.family()) {
        if (!glint->name.starts_with("shine")) continue;
        // An earlier flash left the glint at scale 0 and turned, so each starting value is set
        // again before the tween.
        glint->alpha = 1;
        glint->setScale(2);
        glint->rotation = 0;
        scope.tween(*glint, shine->seconds, {.scale = 0, .rotation = shine->turn}, Ease::backInOut);
    }
}

}  // namespace marivelle
