#pragma once

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace marivelle::playtest {

/// A script that is wrong, or a game that does not do what it says.
class Failure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One command of a play script.
struct Line {
    std::string origin;  ///< "file:line"
    std::vector<std::string> words;
    std::vector<Line> body;  ///< For `repeat` and `define`: the lines up to their `end`.

    /// The words from that one on, set apart by single blanks.
    std::string rest(std::size_t first) const;
};

using Script = std::vector<Line>;

/// Reads a script together with those that it includes, which are looked for beside `file`.
Script readScript(std::istream& in, const std::filesystem::path& file);
Script readScript(const std::filesystem::path& file);

}  // namespace marivelle::playtest
