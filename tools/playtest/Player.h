#pragma once

#include <functional>
#include <map>
#include <string>

#include "playtest/Monkey.h"
#include "playtest/Run.h"
#include "playtest/Script.h"

namespace marivelle::playtest {

/// Carries out play scripts on a run. docs/playtest.md lists the commands.
class Player final {
public:
    Player(Run& run, std::uint32_t seed) : run_(run), monkey_(run, seed) {}

    /// What `shot` does with its file name.
    std::function<void(const std::string&)> shoot = [](const std::string&) {};

    /// Throws Failure, naming the line.
    void play(const Script& script);

private:
    void perform(const Line& line);
    bool performGesture(const Line& line);
    void call(const Script& steps, const Line& caller);
    void start(const std::string& key);
    void check(const Line& line);
    void checkTouch(const Line& line) const;

    Rect boxOf(const std::string& target) const;
    Point pressPointOf(const std::string& target) const;
    /// From the pointer to the tip of the held tool.
    Point tipOffset() const;
    void sweep(const Rect& box, int moves, bool withTip);

    Run& run_;
    Monkey monkey_;
    std::map<std::string, Script> defined_;
};

}  // namespace marivelle::playtest
