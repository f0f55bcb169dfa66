/*
 * Dresses the bar for each scene, shows the saved totals and answers its buttons. One clip serves
 * as both Home and Map button: `dressFor` picks its frame, and `onTap` later reads that frame's
 * label to decide where to go.
 */
#include "shell/Hud.h"

namespace marivelle {
namespace {

// Either name means the menu button. Where it leads depends on the frame label, not on this name.
bool isMenuFace(const std::string& name) {
    return name == "btnHome" || name == "btnMap";
}

}  // namespace

Hud::Hud(SceneHost& host, Clip& bar, Action menuPressed)
    : host_(host), scope_(bar), pressLook_(bar), btnMenu_(bar.at("btnMenu")) {
    bar.visible = false;
    bar.x = host.layout().hudPosX;
    scope_.onPress([this, menuPressed = std::move(menuPressed)](const PointerEvent& event) {
        if (!isMenuFace(event.name())) return;
        menuPressed();
        pressLook_.press(btnMenu_);
    });
    scope_.onTap([this](const PointerEvent& event) { onTap(event.name()); });
}

void Hud::dressFor(SceneKey key) {
    clip().visible = key != SceneKey::Welcome;
    if (!clip().visible) return;
    // The map leads back to the title, and each other scene with a bar leads to the map.
    btnMenu_.gotoAndStop(key == SceneKey::LevelSelection ? "home" : "map");
    // A change of scene cuts short the tween that takes the press look off.
    btnMenu_.setScale(1);
    btnMenu_.tint = {};
    updateHud();
}

// Each coin that lands in a flight calls this, so the counters follow the record and not the
// number of coins.
void Hud::updateHud() {
    GameData& data = host_.gameData();
    data.updateSharedObject();
    clip().textAt("coinsTxt").setText(std::to_string(data.Total_Coins));
    clip().textAt("diamondsTxt").setText(std::to_string(data.Total_Diamonds));
}

void Hud::onTap(const std::string& name) {
    if (name == "qkLogo") {
        host_.links().openMainSiteURL();
    } else if (isMenuFace(name)) {
        host_.loadRequiredGame(btnMenu_.label() == "home" ? SceneKey::Welcome : SceneKey::LevelSelection);
        // Only now, since the load stops every sound.
        host_.playEffects("click");
    }
}

}  // namespace marivelle
