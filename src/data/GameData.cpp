/*
 * Loads and saves the player's record through one list of keys and fields, forEachStoredField, so
 * reading and writing cannot disagree about a key. The constructor converts each stored value to
 * its field's type, and updateSharedObject writes them all and flushes.
 */
#include "data/GameData.h"

#include <algorithm>
#include <limits>
#include <locale>
#include <sstream>

namespace marivelle {
namespace {

constexpr std::string_view coinsKey = "Number_Of_Total_Coins";

/// The number that a stored value holds, or 0.
struct ToNumber {
    double operator()(std::monostate) const { return 0; }
    double operator()(auto number) const { return static_cast<double>(number); }
    double operator()(const std::string& text) const {
        std::istringstream stream(text);
        stream.imbue(std::locale::classic());
        double number = 0;
        std::string rest;
        // The whole text must be a number: "12" gives 12, "12 coins" gives 0.
        return (stream >> number) && !(stream >> rest) ? number : 0;
    }
};

void convert(const Store::Value& value, std::int32_t& field) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Clamping comes first, because casting a double beyond the int32 range is undefined.
    // 3000000000 becomes 2147483647.
    field = static_cast<std::int32_t>(
        std::clamp<double>(std::visit(ToNumber{}, value), Limits::min(), Limits::max()));
}

void convert(const Store::Value& value, bool& field) {
    const auto* text = std::get_if<std::string>(&value);
    // Text counts as true unless empty, so even "0" is true.
    field = text ? !text->empty() : std::visit(ToNumber{}, value) != 0;
}

}  // namespace

std::string storeName(std::string_view version) {
    // The min keeps a version shorter than four characters from cutting past its start.
    version.remove_suffix(std::min<std::size_t>(version.size(), 4));
    return "Marivelle" + std::string(version);
}

template <typename Visit>
void GameData::forEachStoredField(Visit visit) {
    visit(coinsKey, Total_Coins);
    visit("Number_Of_Total_Diamonds", Total_Diamonds);
    visit("ShowAutoPan", showAutoPan);
    visit("showHandOnComic", showHandOnComic);
    for (int chapter = 1; chapter <= chapterCount; ++chapter) {
        visit('l' + std::to_string(chapter) + "Played", played_.at(chapter - 1));
    }
    for (const auto& [hint, key] : hintKeys) visit(key, hintsDue_.at(static_cast<std::size_t>(hint)));
}

GameData::GameData(Storage& storage, std::string_view version) : store_(storage, storeName(version)) {
    // Must precede the return, or a new player would get no hints.
    hintsDue_.fill(true);
    if (std::holds_alternative<std::monostate>(store_.read(coinsKey))) return;
    forEachStoredField([&](std::string_view key, auto& field) { convert(store_.read(key), field); });
}

void GameData::updateSharedObject() {
    forEachStoredField([&](std::string_view key, auto field) { store_.write(key, field); });
    store_.flush();
}

}  // namespace marivelle
