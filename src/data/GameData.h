#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/Hint.h"
#include "platform/Store.h"

namespace marivelle {

inline constexpr int chapterCount = 5;

/// The name of the store that a version of the game uses: "1.4.2" gives "Marivelle1".
std::string storeName(std::string_view version);

/// What the game remembers of the player. It never saves by itself: whoever changes a field calls
/// updateSharedObject when the change is to last.
class GameData final {
public:
    /// Loads the record. A store without a coin total counts as new, and leaves the defaults.
    GameData(Storage& storage, std::string_view version);

    /// Saves every stored field. A save that fails is not reported; the next one tries again.
    void updateSharedObject();

    /// Whether the level of a chapter, from 1 to 5, has been finished.
    bool played(int chapter) const { return played_.at(chapter - 1); }
    void markPlayed(int chapter) { played_.at(chapter - 1) = true; }

    bool hintDue(Hint hint) const { return hintsDue_.at(static_cast<std::size_t>(hint)); }
    void clearHint(Hint hint) { hintsDue_.at(static_cast<std::size_t>(hint)) = false; }

    std::int32_t Total_Coins = 0;
    std::int32_t Total_Diamonds = 0;
    /// The map's one-time pan is still due.
    bool showAutoPan = true;
    /// The comics' one-time hand at the OK button is still due.
    bool showHandOnComic = true;
    /// The dog chosen in the third comic: "Pet_1", "Pet_2" or "Pet_3". It lasts for the run only.
    std::string SELECTED_PET = "Pet_1";

private:
    template <typename Visit>
    void forEachStoredField(Visit visit);

    Store store_;
    std::array<bool, chapterCount> played_{};
    std::array<bool, hintKeys.size()> hintsDue_{};
};

}  // namespace marivelle
