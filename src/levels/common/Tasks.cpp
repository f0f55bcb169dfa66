#include "levels/common/Tasks.h"

#include <algorithm>
#include <stdexcept>

namespace marivelle {

const PageTask& TaskList::task(const Tool& tool) const {
    const auto found = std::ranges::find(tasks_, &tool, &PageTask::tool);
    if (found == tasks_.end()) throw std::logic_error("no task of this page uses that tool");
    return *found;
}

bool TaskList::done(const Tool& tool) const {
    const PageTask& wanted = task(tool);
    return wanted.flag != nullptr ? *wanted.flag : screen_.finished(tool);
}

void TaskList::guide() const {
    const auto next =
        std::ranges::find_if(tasks_, [this](const PageTask& each) { return !done(*each.tool); });
    if (next != tasks_.end()) screen_.pulseTo(next->tool->item);
}

bool TaskList::record(const Tool& tool) {
    if (done(tool)) return false;
    if (bool* flag = task(tool).flag) {
        *flag = true;
    } else {
        screen_.noteFinished(tool, true);
    }
    return true;
}

void TaskList::reopen(const Tool& tool) {
    if (bool* flag = task(tool).flag) {
        *flag = false;
    } else {
        screen_.noteFinished(tool, false);
    }
}

bool TaskList::finish(const Tool& tool) {
    if (!record(tool)) return false;
    const auto after = std::ranges::find(tasks_, &tool, &PageTask::tool) + 1;
    if (after != tasks_.end()) screen_.pulseTo(after->tool->item);
    screen_.fx.celebrate();
    screen_.hints.learn(tool);
    return true;
}

}  // namespace marivelle
