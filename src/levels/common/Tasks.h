#pragma once

#include <initializer_list>
#include <vector>

#include "levels/common/TrayScreen.h"

namespace marivelle {

/// One thing to do on a page, with one tool. Where later screens or the look's readers need to know that it
/// is done, its flag lies in the look state; otherwise the screen keeps it, for as long as it shows.
struct PageTask {
    const Tool* tool;
    bool* flag = nullptr;
};

/// A page's tasks, in the order in which the child is led through them: the first that is still to do pulses
/// when the hand is empty, and each that is finished hands the pulse on to the one after it.
class TaskList final {
public:
    TaskList(TrayScreen& screen, std::initializer_list<PageTask> tasks) : screen_(screen), tasks_(tasks) {}

    bool done(const Tool& tool) const;
    /// Pulses the first task that is still to do, if there is one.
    void guide() const;
    /// Notes the task done, with no ceremony. False, and nothing changes, if it already was.
    bool record(const Tool& tool);
    /// The task is to be done again, as when its tool is taken anew.
    void reopen(const Tool& tool);
    /// A finished step: notes it, pulses the task after it in the list, celebrates, and learns the tool's
    /// hint. False, and nothing happens, if it was done already.
    bool finish(const Tool& tool);

private:
    const PageTask& task(const Tool& tool) const;

    TrayScreen& screen_;
    std::vector<PageTask> tasks_;
};

}  // namespace marivelle
