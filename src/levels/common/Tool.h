#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "base/Geometry.h"
#include "data/Hint.h"

namespace marivelle {

/// One picture or arrow of a first-use hint.
struct HintPicture {
    std::string_view symbol;
    Point position;
    double rotation = 0;
};

/// How a tray item looks while its tool is out.
enum class Away { unchanged, nextFrame, hidden, blank };

/// Something that the child can pick up, or press where it lies. Tools are constants, told apart by their
/// address.
struct Tool {
    std::string_view item;    ///< The path of its tray item.
    std::string_view symbol;  ///< The class of the clip that is carried; none for a tool that is pressed.
    Point home;               ///< Where it flies when it is let go.
    bool homeIsItem = false;  ///< It flies to where its tray item stands when it is let go, not to `home`.
    Away away = Away::nextFrame;
    double turn = 0;    ///< The angle at which it is held.
    bool runs = false;  ///< It shows its second frame while it is held.
    /// A loop that it is heard making from the pick-up until it sets off home, or, if it is pressed, until
    /// its work is done; then its "stop_" name is sent.
    std::string_view sound;
    bool hushesOnLanding = false;  ///< That stop is sent once more when it is back in the tray.
    bool sprays = false;           ///< Water streams from it while it works, and she shuts her eyes.
    bool shrinks = false;          ///< It fades to half its size on the way home.
    /// It stands for no tray item: a press that finds it still in the hand leaves it there, and the release
    /// of that press sends it home.
    bool homeOnRelease = false;
    std::optional<Hint> hint;
    std::span<const HintPicture> hintPictures;
};

}  // namespace marivelle
