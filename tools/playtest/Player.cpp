/*
 * Carries out script lines as calls on the run. play takes the lines in turn, and perform tries
 * gestures first and then the other commands, among them those that scripts have defined; repeat
 * and defined commands go back into play with their bodies. Targets of gestures become boxes or
 * points, either from coordinates or from a node's bounds. What goes wrong on the way is thrown,
 * and play adds the line to it.
 */
#include "playtest/Player.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <span>
#include <sstream>

#include "playtest/Values.h"

namespace marivelle::playtest {
namespace {

using Kind = PointerInput::Kind;

const std::string& word(const Line& line, std::size_t index) {
    if (index >= line.words.size()) throw Failure("a word is missing");
    return line.words[index];
}

// Signs and decimal points are refused, so a count is never negative. A number too large for int
// makes stoi throw, which play turns into a Failure too.
int count(const Line& line, std::size_t index) {
    const std::string& digits = word(line, index);
    if (digits.find_first_not_of("0123456789") != std::string::npos) throw Failure(digits + " is no count");
    return std::stoi(digits);
}

int moves(const Line& line) {
    return line.words.size() > 2 ? count(line, 2) : 1;
}

// "x,y" is a box without area.
std::optional<Rect> literalBox(std::string target) {
    if (target.find(',') == std::string::npos) return std::nullopt;
    std::ranges::replace(target, ',', ' ');
    std::istringstream in(target);
    Rect box;
    if (!(in >> box.x >> box.y)) throw Failure("no such point");
    in >> box.width >> box.height;
    return box;
}

// Puts the caller's words in place of $1 to $9.
void substitute(Script& steps, const Line& caller) {
    for (Line& line : steps) {
        for (std::string& text : line.words) {
            for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1)) {
                // Word 0 is the command's own name, so $1 is the first word after it: called as
                // "paint es1 20", the step "rub $1 $2" becomes "rub es1 20". A word that the
                // caller left out throws Failure.
                text.replace(at, 2, word(caller, text[at + 1] - '0'));
            }
        }
        substitute(line.body, caller);
    }
}

}  // namespace

void Player::play(const Script& script) {
    for (const Line& line : script) {
        try {
            perform(line);
        } catch (const std::exception& error) {
            // Bodies are played through here as well, so a failure inside a repeat gathers one
            // line for each level, the outermost first.
            throw Failure(line.origin + ": " + line.rest(0) + "\n  " + error.what());
        }
    }
}

void Player::perform(const Line& line) {
    const std::string& command = line.words.front();
    if (performGesture(line)) return;
    if (command == "start") return start(word(line, 1));
    if (command == "wait") return run_.wait(count(line, 1));
    if (command == "back") return run_.send(DeviceEvent::back);
    if (command == "deactivate") return run_.send(DeviceEvent::deactivate);
    if (command == "activate") return run_.send(DeviceEvent::activate);
    if (command == "restart") return run_.restart();
    if (command == "expect" || command == "until") return check(line);
    if (command == "shot") return shoot(word(line, 1));
    if (command == "touch") return checkTouch(line);
    if (command == "monkey") return monkey_.play(count(line, 1), line.rest(2) == "stay");
    if (command == "findMap") {
        if (!monkey_.findMap()) throw Failure("there is no way back to the map");
        return;
    }
    if (defined_.contains(command)) return call(defined_.at(command), line);

    if (command == "print") {
        std::cout << word(line, 1) << " = " << valueOf(run_, word(line, 1)) << '\n';
    } else if (command == "define") {
        defined_[word(line, 1)] = line.body;
    } else if (command == "repeat") {
        for (int i = count(line, 1); i > 0; --i) play(line.body);
    } else {
        throw Failure("no such command");
    }
}

// Pressing a named target needs a point that really hits it, but moving goes to the middle of its
// box, whatever lies there. False means that this is no gesture, and perform looks further.
bool Player::performGesture(const Line& line) {
    const std::string& command = line.words.front();
    if (command == "press") {
        run_.point(Kind::press, pressPointOf(word(line, 1)));
    } else if (command == "tap") {
        run_.tap(pressPointOf(word(line, 1)));
    } else if (command == "move") {
        run_.moveTo(boxOf(word(line, 1)).centre(), moves(line));
    } else if (command == "aim") {
        // The pointer goes where the tip will meet the centre: with the tip 50 above the pointer
        // and a centre of 200,300, it moves to 200,350.
        run_.moveTo(boxOf(word(line, 1)).centre() - tipOffset(), moves(line));
    } else if (command == "release") {
        if (line.words.size() > 1) run_.moveTo(boxOf(word(line, 1)).centre(), 1);
        run_.point(Kind::release, run_.pointer());
    } else if (command == "rub" || command == "scribble") {
        sweep(boxOf(word(line, 1)), count(line, 2), command == "scribble");
    } else {
        return false;
    }
    return true;
}

void Player::call(const Script& steps, const Line& caller) {
    // A copy is filled in, since the stored steps must keep their $1 to $9 for the next call.
    Script filledIn = steps;
    substitute(filledIn, caller);
    play(filledIn);
}

void Player::start(const std::string& key) {
    const std::optional<SceneKey> scene = sceneKeyNamed(key);
    if (!scene) throw Failure("no such scene key");
    run_.start(*scene);
}

void Player::check(const Line& line) {
    const auto value = [&] { return valueOf(run_, word(line, 1)); };
    const auto holds = [&] { return relates(value(), word(line, 2), line.rest(3)); };
    // until steps the game between looks, while expect looks once. The value is read afresh for
    // each look and for the message.
    if (!(line.words.front() == "until" ? run_.waitUntil(holds) : holds())) throw Failure("it is " + value());
}

// A fingertip covers about 64 units; what is pressed must take it, unless its neighbours leave no room. Of
// what the screen's edge cuts, only the length along the edge counts.
void Player::checkTouch(const Line& line) const {
    constexpr double fingertip = 64;
    const std::span<const std::string> crowded(line.words.begin() + 1, line.words.end());
    const Rect shown = run_.shown();
    std::vector<std::string> small;
    for (const auto& [clip, area] : run_.pressAreas()) {
        // An area 40 wide and 80 high passes at the left edge, where its width is not counted, and
        // fails in the middle. Areas are made up of whole unit squares and need not end exactly at
        // the edge, hence the 1.
        const bool cutAcross = area.x <= shown.x + 1 || area.right() >= shown.right() - 1;
        const bool cutAlong = area.y <= shown.y + 1 || area.bottom() >= shown.bottom() - 1;
        const bool roomy = (cutAcross || area.width >= fingertip) && (cutAlong || area.height >= fingertip);
        if (roomy || std::ranges::find(crowded, clip->name) != crowded.end()) continue;
        std::string path = clip->name;
        for (const Clip* above = clip->parent(); above != nullptr; above = above->parent()) {
            if (!above->name.empty()) path = above->name + "." + path;
        }
        small.push_back("\n  " + path + " takes presses over " + std::to_string(std::lround(area.width)) +
                        " by " + std::to_string(std::lround(area.height)));
    }
    if (small.empty()) return;
    // The areas are ordered by the address of the clip, which may differ between runs; sorting
    // keeps the message the same.
    std::ranges::sort(small);
    std::string list;
    for (const std::string& each : small) list += each;
    throw Failure("too small for a fingertip:" + list);
}

Rect Player::boxOf(const std::string& target) const {
    if (const auto box = literalBox(target)) return *box;
    const Node* node = run_.find(target);
    if (node == nullptr || node->bounds().empty()) throw Failure("there is no " + target);
    return node->bounds();
}

Point Player::pressPointOf(const std::string& target) const {
    if (const auto box = literalBox(target)) return box->centre();
    const Point middle = boxOf(target).centre();
    // boxOf has thrown by now if there is no such node, so find does not give null here.
    if (const auto point = run_.pressPoint(*run_.find(target))) return *point;
    throw Failure(target + " cannot be hit; at its middle lies '" +
                  run_.shell().stage().targetAt(middle).name + "'");
}

// Without a held tool the offset is zero, and aim and scribble act as move and rub do.
Point Player::tipOffset() const {
    const Node* tip = run_.find("dragObject.hit");
    return tip != nullptr ? tip->bounds().centre() - run_.pointer() : Point{};
}

// To and fro from the top of the box to its foot, in rows about as far apart as the moves along them.
void Player::sweep(const Rect& box, int moves, bool withTip) {
    // A bare point has no size, and the least of 4 keeps the division below from being by zero.
    const Point size{std::max(box.width, 4.0), std::max(box.height, 4.0)};
    // With 100 moves over 200 by 50, the root of 100 * 50 / 200 gives 5 rows of 20 moves, 10 units
    // apart both ways. The upper bound keeps the rows from outnumbering the moves.
    const int rows = std::clamp(static_cast<int>(std::sqrt(moves * size.y / size.x)), 1, std::max(moves, 1));
    for (int i = 0; i < moves; ++i) {
        const double along = (i + 0.5) * rows / moves;
        const int row = static_cast<int>(along);
        // Odd rows run backwards, so the path never jumps from side to side: in that example move
        // 19 ends row 0 at 0.975 of the width, and move 20 begins row 1 at 0.975.
        const double across = row % 2 == 0 ? along - row : 1 - (along - row);
        const Point spot = box.centre() + Point{(across - 0.5) * size.x, ((row + 0.5) / rows - 0.5) * size.y};
        run_.moveTo(withTip ? spot - tipOffset() : spot, 1);
    }
}

}  // namespace marivelle::playtest
