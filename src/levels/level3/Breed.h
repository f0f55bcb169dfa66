#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "levels/common/ItemPanel.h"

namespace marivelle::level3 {

/// What differs from dog to dog.
struct Breed {
    std::string_view key;
    ItemList dresses;
    Rect collarArea;
    Rect capArea;
    Point closeUp;  ///< Where its holder stands behind the paws.
};

inline constexpr std::array<Breed, 3> breeds{{
    {"Pet_1",
     {"ScrollMC_Pet1_Dress_Level3B", {505, -185}, 185},
     {230, 540, 80, 30},
     {220, 400, 110, 55},
     {170, 600}},
    {"Pet_2",
     {"ScrollMC_Pet2_Dress_Level3B", {505, -255}, 185},
     {170, 560, 90, 30},
     {150, 430, 100, 50},
     {305, 565}},
    {"Pet_3",
     {"ScrollMC_Pet3_Dress_Level3B", {505, -245}, 200},
     {160, 520, 90, 30},
     {120, 385, 100, 55},
     {320, 665}},
}};

/// The first dog stands in for a key that names none.
inline const Breed& breedOf(std::string_view key) {
    const auto* found = std::ranges::find(breeds, key, &Breed::key);
    return found == breeds.end() ? breeds.front() : *found;
}

}  // namespace marivelle::level3
