#include "widgets/ChoiceSet.h"

namespace marivelle {

ChoiceSet::ChoiceSet(Clip& parent, std::vector<Choice> choices,
                     std::function<void(const std::string&)> chosen)
    : View(parent), choices_(std::move(choices)) {
    clip().input = Input::off;
    scope.onTap([this, chosen = std::move(chosen)](const PointerEvent& event) {
        mark(event.target);
        chosen(event.name());
    });
    popIn(0);
}

void ChoiceSet::popIn(std::size_t index) {
    if (index == choices_.size()) {
        clip().input = Input::parts;
        return;
    }
    const Choice& choice = choices_[index];
    Clip& button = clip().add(choice.className, choice.position);
    button.name = choice.name;
    button.input = Input::self;
    button.setScale(2);
    scope.tween(button, 0.2, {.scale = 1}, Ease::backOut).then([this, index] { popIn(index + 1); });
}

void ChoiceSet::mark(const Clip& button) {
    for (const Choice& choice : choices_) at(choice.name).gotoAndStop(choice.name == button.name ? 2 : 1);
}

}  // namespace marivelle
