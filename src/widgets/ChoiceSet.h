#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "stage/View.h"

namespace marivelle {

/// A few buttons that pop in one after another, of which a tap marks one. Each shows frame 1 unmarked and
/// frame 2 marked, and none takes input until the last has arrived.
class ChoiceSet final : public View {
public:
    struct Choice {
        std::string className;
        std::string name;
        Point position;
    };

    /// `chosen` hears the button's name at every tap, also on the marked one. With `burstFrom` they all fly
    /// out of that point together.
    ChoiceSet(Clip& parent, std::vector<Choice> choices, std::function<void(const std::string&)> chosen,
              std::optional<Point> burstFrom = {});

    bool ready() const { return clip().input != Input::off; }

private:
    Clip& make(const Choice& choice);
    void popIn(std::size_t index);
    void burst(Point from);
    void mark(const Clip& button);

    std::vector<Choice> choices_;
};

}  // namespace marivelle
