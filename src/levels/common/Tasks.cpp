/*
 * Keeps the record of a page's tasks and moves the screen's pulse along them. A task's state comes
 * from its `doneWhen`, else its flag, else the screen's own notes, and the methods here keep to
 * that order. `finish` joins the parts: record, hand on the pulse, then celebrate.
 */
#include "levels/common/Tasks.h"

#include <algorithm>
#include <stdexcept>

namespace marivelle {

TaskList::TaskList(TrayScreen& screen, std::initializer_list<PageTask> tasks, Landing landing)
    : screen_(screen), tasks_(tasks) {
    if (landing == Landing::guides) screen_.guide_ = this;
}

// A page's station, and its list, is made before the one that it follows is dropped.
TaskList::~TaskList() {
    if (screen_.guide_ == this) screen_.guide_ = nullptr;
}

// The tool is matched by address, so an equal copy of it is not found and throws.
const PageTask& TaskList::task(const Tool& tool) const {
    const auto found = std::ranges::find(tasks_, &tool, &PageTask::tool);
    if (found == tasks_.end()) throw std::logic_error("no task of this page uses that tool");
    return *found;
}

bool TaskList::done(const Tool& tool) const {
    const PageTask& wanted = task(tool);
    if (wanted.doneWhen) return wanted.doneWhen();
    return wanted.flag != nullptr ? *wanted.flag : screen_.finished(tool);
}

void TaskList::guide() const {
    const auto next =
        std::ranges::find_if(tasks_, [this](const PageTask& each) { return !done(*each.tool); });
    // An empty name tells the screen that nothing is left to do.
    screen_.pointTo(next != tasks_.end() ? item(*next) : std::string_view());
}

bool TaskList::record(const Tool& tool) {
    const PageTask& wanted = task(tool);
    if (wanted.doneWhen) {
        if (!wanted.doneWhen()) return false;
        screen_.noteFinished(tool, true);
        return true;
    }
    if (done(tool)) return false;
    if (wanted.flag != nullptr) {
        *wanted.flag = true;
    } else {
        screen_.noteFinished(tool, true);
    }
    return true;
}

void TaskList::reopen(const Tool& tool) {
    const PageTask& wanted = task(tool);
    // The page's own state decides such a task, so there is nothing here to reset.
    if (wanted.doneWhen) return;
    if (bool* flag = wanted.flag) {
        *flag = false;
    } else {
        screen_.noteFinished(tool, false);
    }
}

void TaskList::handOn(const Tool& tool) {
    record(tool);
    // `record` has thrown by now if the tool is not in the list, so stepping one past the match is
    // valid.
    const auto after = std::ranges::find(tasks_, &tool, &PageTask::tool) + 1;
    // Takes the next in order even if it is done: after the first of three tasks the second
    // pulses, where `guide` might skip to the third. After the last, the pulse stays put.
    if (after != tasks_.end()) screen_.pointTo(item(*after));
}

bool TaskList::finish(const Tool& tool) {
    if (!record(tool)) return false;
    if (task(tool).ends.leadsOn) handOn(tool);
    celebrate(tool);
    return true;
}

void TaskList::celebrate(const Tool& tool) const {
    const Ending& ending = task(tool).ends;
    if (ending.chimes) ending.brief ? screen_.fx.celebrateBriefly() : screen_.fx.celebrate();
    screen_.hints.learn(tool);
    if (ending.exclaims) screen_.fx.playRandomExp();
    if (ending.sendsHome) screen_.sendHome();
}

}  // namespace marivelle
