#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "base/Geometry.h"
#include "data/Hint.h"
#include "widgets/PlayEffect.h"

namespace marivelle {

/// One picture or arrow of a first-use hint.
struct HintPicture {
    std::string_view symbol;
    Point position;
    double rotation = 0;
};

/// The loops that tools make while they are held or pressed, and the others of the levels'. A test holds each
/// pair to the sound table.
inline constexpr Loop showerLoop{"hand_shower", "stop_hand_shower"};
inline constexpr Loop dryerLoop{"hair_dryer", "stop_hair_dryer"};
inline constexpr Loop steamLoop{"steam_low", "stop_steam_low"};
inline constexpr Loop clockLoop{"clock_tick", "stop_clock_tick"};
inline constexpr Loop spoonLoop{"spoon_mix", "stop_spoon_mix"};
inline constexpr Loop blenderLoop{"blending_sound", "stop_blending_sound"};
inline constexpr std::array levelLoops{showerLoop, dryerLoop, steamLoop, clockLoop, spoonLoop, blenderLoop};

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
    /// its work is done; then it is stopped. One of `levelLoops`.
    Loop sound;
    bool hushesOnLanding = false;  ///< That stop is sent once more when it is back in the tray.
    bool sprays = false;           ///< Water streams from it while it works.
    bool shutsEyes = false;        ///< She shuts her eyes as it is taken.
    bool shrinks = false;          ///< It fades to half its size on the way home.
    /// It stands for no tray item: a press that finds it still in the hand leaves it there, and the release
    /// of that press sends it home.
    bool homeOnRelease = false;
    std::optional<Hint> hint;
    std::span<const HintPicture> hintPictures;
};

/// What tells one hand shower from another: the rest of it is the same on every page that has one.
struct ShowerPlace {
    std::string_view item;
    std::string_view symbol;
    Point home;
    Hint hint;
    std::span<const HintPicture> hintPictures;
    bool hushesOnLanding = true;
};

/// The hand shower: it runs and sprays while it is held, and she shuts her eyes under it.
constexpr Tool handShower(const ShowerPlace& place) {
    return {.item = place.item,
            .symbol = place.symbol,
            .home = place.home,
            .runs = true,
            .sound = showerLoop,
            .hushesOnLanding = place.hushesOnLanding,
            .sprays = true,
            .shutsEyes = true,
            .hint = place.hint,
            .hintPictures = place.hintPictures};
}

}  // namespace marivelle
