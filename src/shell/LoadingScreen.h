#pragma once

#include "shell/Sparks.h"
#include "stage/View.h"

namespace marivelle {

/// Covers the change from one scene to the next, for as long as its animation takes.
class LoadingScreen final : public View {
public:
    LoadingScreen(Clip& parent, Random& random, Action finished)
        : View(parent, "LoadingScreen"), sparks_(clip(), random) {
        at("lipstick").raise();
        scope.everyFrame([this] { sparks_.emit(driftingSparks({250, 600}, 40)); });
        scope.onCue(clip(), "loaded", [finished = std::move(finished)](Clip&) { finished(); });
    }

private:
    Particles sparks_;
};

}  // namespace marivelle
