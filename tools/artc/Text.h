#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Taking attribute values apart. What cannot be read throws BadValue.

namespace marivelle::artc {

inline constexpr std::string_view blanks = " \t\r\n";

std::string_view trimmed(std::string_view text);

/// The trimmed pieces between any of the separators, without the empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = blanks);

/// What stands before and after the first separator, trimmed.
std::pair<std::string_view, std::string_view> splitPair(std::string_view text, char separator);

double parseNumber(std::string_view text);

/// A list of numbers as SVG writes them: "1,2 -3-.5".
std::vector<double> parseNumbers(std::string_view text);
std::vector<double> parseNumbers(std::string_view text, std::size_t count);

/// What is inside "url(...)", if the text is that.
std::optional<std::string_view> parseUrl(std::string_view text);

/// The shortest text that reads back as the number.
std::string formatNumber(double number);

std::string inQuotes(std::string_view text);

inline bool isOneOf(std::string_view text, std::initializer_list<std::string_view> choices) {
    return std::ranges::find(choices, text) != choices.end();
}

}  // namespace marivelle::artc
