/*
 * Builds a row of buttons from a list and brings them in, either in turn through `popIn` or all at
 * once through `burst`. The container's input stays off until the last tween ends, and `ready`
 * reads that same setting. A tap then marks its button and reports the name.
 */
#include "widgets/ChoiceSet.h"

namespace marivelle {

ChoiceSet::ChoiceSet(Clip& parent, std::vector<Choice> choices,
                     std::function<void(const std::string&)> chosen, std::optional<Point> burstFrom)
    : View(parent), choices_(std::move(choices)) {
    clip().input = Input::off;
    scope.onTap([this, chosen = std::move(chosen)](const PointerEvent& event) {
        // Marked first, so `chosen` already finds the new state.
        mark(event.target);
        chosen(event.name());
    });
    if (burstFrom) {
        burst(*burstFrom);
    } else {
        popIn(0);
    }
}

Clip& ChoiceSet::make(const Choice& choice) {
    Clip& button = clip().add(choice.className, choice.position);
    button.name = choice.name;
    button.input = Input::self;
    return button;
}

void ChoiceSet::popIn(std::size_t index) {
    // Each button's completion starts the next, so three take 0.6 s. The call past the last one
    // opens the input, at once if the list is empty.
    if (index == choices_.size()) {
        clip().input = Input::parts;
        return;
    }
    Clip& button = make(choices_[index]);
    button.setScale(2);
    scope.tween(button, 0.2, {.scale = 1}, Ease::backOut).then([this, index] { popIn(index + 1); });
}

void ChoiceSet::burst(Point from) {
    double seconds = 0.3;
    Tween flight;
    for (const Choice& choice : choices_) {
        Clip& button = make(choice);
        button.moveTo(from);
        button.setScale(0);
        flight = scope.tween(button, seconds, {.x = choice.position.x, .y = choice.position.y, .scale = 1},
                             Ease::backOut);
        // Each flight lasts 0.1 s longer than the one before: 0.3, 0.4, 0.5. The last made is thus
        // the last to land, and its end may open the input.
        seconds += 0.1;
    }
    flight.then([this] { clip().input = Input::parts; });
}

void ChoiceSet::mark(const Clip& button) {
    // Buttons are looked up by name, so names must differ within one set.
    for (const Choice& choice : choices_) at(choice.name).gotoAndStop(choice.name == button.name ? 2 : 1);
}

}  // namespace marivelle
