#pragma once

#include "scene/Screen.h"

namespace marivelle::front {

/// The panel that slides in at the title's left edge: the two sound switches and the ways to the popups.
class SettingOptions final : public Screen {
public:
    SettingOptions(SceneHost& host, Clip& parent);

    /// Its owner drops it in `gone`.
    void slideOut(Action gone);

private:
    void showSwitches();
};

}  // namespace marivelle::front
