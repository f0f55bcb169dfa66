/*
 * Takes attribute values apart into words, pairs, numbers and references, and writes numbers and
 * quoted text back. The splitting functions return views into the caller's text, which must
 * outlive them. Number lists are read by one scanner, and the other number readers only add a
 * check on how many there are.
 */
#include "artc/Text.h"

#include <array>
#include <charconv>
#include <cmath>

#include "artc/ArtError.h"

namespace marivelle::artc {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

// Each character of the separators counts by itself, and runs of them leave no empty pieces: "a;;
// b" split at ";" gives "a" and "b".
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        if (const auto piece = trimmed(text.substr(start, end - start)); !piece.empty())
            pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::pair<std::string_view, std::string_view> splitPair(std::string_view text, char separator) {
    const auto at = text.find(separator);
    if (at == text.npos) throw BadValue(std::string("expected '") + separator + "' in " + inQuotes(text));
    return {trimmed(text.substr(0, at)), trimmed(text.substr(at + 1))};
}

double parseNumber(std::string_view text) {
    return parseNumbers(text, 1).front();
}

std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    // The plus sign is skipped along with blanks and commas because from_chars does not accept one
    // in front. A number ends where it can go no further, so "-3-.5" gives -3 and -0.5.
    for (std::size_t at = 0; (at = text.find_first_not_of(" \t\r\n,+", at)) != text.npos;) {
        double number = 0;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
        // from_chars also reads "inf" and "nan", which the finite check turns away.
        if (error != std::errc() || !std::isfinite(number)) throw BadValue("bad number in " + inQuotes(text));
        numbers.push_back(number);
        at = end - text.data();
    }
    return numbers;
}

std::vector<double> parseNumbers(std::string_view text, std::size_t count) {
    auto numbers = parseNumbers(text);
    if (numbers.size() != count) {
        throw BadValue("expected " + std::to_string(count) + " number(s) in " + inQuotes(text));
    }
    return numbers;
}

std::optional<std::string_view> parseUrl(std::string_view text) {
    if (!text.starts_with("url(")) return std::nullopt;
    // "url('#a')" falls into "url" and "#a"; the hash stays on. An empty "url()" leaves one word
    // and throws.
    const auto words = split(text, "()'\"");
    if (words.size() < 2) throw BadValue("bad reference " + inQuotes(text));
    return words[1];
}

std::string formatNumber(double number) {
    // The shortest form of a double takes at most 24 characters, so 32 are enough.
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr};
}

std::string inQuotes(std::string_view text) {
    // Nothing is escaped. Svg.cpp also writes attributes with this, from numbers and matrices,
    // which hold no quotes.
    return '"' + std::string(text) + '"';
}

}  // namespace marivelle::artc
