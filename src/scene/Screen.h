#pragma once

#include <string_view>

#include "scene/SceneHost.h"
#include "stage/View.h"
#include "widgets/PlayEffect.h"

namespace marivelle {

/// A view that can reach the shell. Once it has been taken off the stage it is heard no more.
class Screen : public View {
public:
    SceneHost& host() const { return host_; }
    Random& random() const { return host_.random(); }

    void playEffects(std::string_view name) const {
        if (clip().onStage()) host_.playEffects(name);
    }

    /// `playEffects`, for the widgets that this screen owns.
    PlayEffect effects() const {
        return [this](std::string_view name) { playEffects(name); };
    }

protected:
    Screen(SceneHost& host, Clip& parent, std::string_view className)
        : View(parent, className), host_(host) {}
    Screen(SceneHost& host, Clip& parent) : View(parent), host_(host) {}

private:
    SceneHost& host_;
};

}  // namespace marivelle
