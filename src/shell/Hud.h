#pragma once

#include "scene/SceneHost.h"
#include "widgets/PressLook.h"

namespace marivelle {

/// The bar over every scene but the title: the two counters, the menu button and the family logo.
class Hud final {
public:
    /// Starts hidden. `menuPressed` runs at a press on the menu button, whether or not a tap follows.
    Hud(SceneHost& host, Clip& bar, Action menuPressed);

    Clip& clip() const { return scope_.clip(); }
    /// Shows or hides the bar as that scene wants it, with the menu button leading one step back.
    void dressFor(SceneKey key);
    /// Saves the record, and shows its totals.
    void updateHud();

private:
    void onTap(const std::string& name);

    SceneHost& host_;
    Scope scope_;
    PressLook pressLook_;
    Clip& btnMenu_;
};

}  // namespace marivelle
