/*
 * Parses a recipe line into a word and its settings, and turns their values into text, numbers or
 * curves on request. Each getter goes through `text`, which records the key as used, so
 * `rejectUnusedSettings` has to come after the last setting has been asked for.
 */
#include "Line.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace marivelle::soundc {
namespace {

double valueOf(const std::string& text) {
    // A leading letter means a note: A4 is key 69 and gives 440 Hz, A5 is key 81 and gives 880.
    if (std::isalpha(static_cast<unsigned char>(text.at(0))))
        return 440 * std::exp2((keyOf(text) - 69) / 12.0);
    return std::stod(text);
}

}  // namespace

Line::Line(const std::string& text) {
    std::istringstream words(text);
    words >> word_;
    for (std::string setting; words >> setting;) {
        const auto parts = split(setting, '=');
        // "a=" yields one part and "a=b=c" three, so both are refused.
        if (parts.size() != 2) throw std::runtime_error("expected key=value, not " + setting);
        settings_[parts[0]] = parts[1];
    }
}

const std::string& Line::text(const std::string& key) const {
    if (!has(key)) throw std::runtime_error(word_ + " needs " + key);
    used_.insert(key);
    return settings_.at(key);
}

double Line::number(const std::string& key) const {
    return valueOf(text(key));
}

double Line::number(const std::string& key, double fallback) const {
    return has(key) ? number(key) : fallback;
}

Curve Line::curve(const std::string& key) const {
    Curve curve;
    for (const auto& point : split(text(key), ',')) curve.points.push_back(valueOf(point));
    return curve;
}

Curve Line::curve(const std::string& key, double fallback) const {
    // A single point makes a curve that is constant throughout.
    return has(key) ? curve(key) : Curve{{fallback}};
}

void Line::rejectUnusedSettings() const {
    for (const auto& [key, value] : settings_) {
        if (!used_.contains(key)) throw std::runtime_error(word_ + " has no setting " + key);
    }
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    // An empty part between two separators is kept, but a separator at the end adds none.
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

int keyOf(const std::string& note) {
    // The position in this string is the semitone above C, with blanks where the sharps lie: E is
    // 4, F is 5, B is 11.
    const auto step = std::string_view("C D EF G A B").find(note.at(0));
    if (step == std::string_view::npos) throw std::runtime_error(note + " is not a note");
    const int accidental = (note.at(1) == '#') - (note.at(1) == 'b');
    // F#5 gives 12 * (5 + 1) + 5 + 1 = 78. The octave is the last character alone, so it has one
    // digit.
    return 12 * (note.back() - '0' + 1) + static_cast<int>(step) + accidental;
}

}  // namespace marivelle::soundc
