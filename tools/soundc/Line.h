#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Curve.h"

namespace marivelle::soundc {

/// One line of a recipe: a word, then `key=value` settings. It remembers which settings were asked for, so
/// that a misspelt one is an error and not a silent change of sound.
class Line final {
public:
    explicit Line(const std::string& text);

    const std::string& word() const { return word_; }
    bool has(const std::string& key) const { return settings_.contains(key); }
    const std::string& text(const std::string& key) const;
    double number(const std::string& key) const;
    double number(const std::string& key, double fallback) const;
    /// Comma-separated numbers; a note name stands for its frequency.
    Curve curve(const std::string& key) const;
    Curve curve(const std::string& key, double fallback) const;
    void rejectUnusedSettings() const;

private:
    std::string word_;
    std::map<std::string, std::string> settings_;
    mutable std::set<std::string> used_;
};

std::vector<std::string> split(const std::string& text, char separator);

/// The MIDI key of a note name such as C4 (60), F#5 or Bb3.
int keyOf(const std::string& note);

}  // namespace marivelle::soundc
