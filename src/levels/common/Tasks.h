#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "levels/common/TrayScreen.h"

namespace marivelle {

/// What the finish of a task brings besides its record, in this order. Its hint is learnt with it, too.
struct Ending {
    bool leadsOn = true;     ///< The pulse goes on to the task after it in the list.
    bool chimes = true;      ///< A chime, and sparkles over her.
    bool brief = false;      ///< The sparkles last half as long.
    bool exclaims = false;   ///< One of her exclamations.
    bool sendsHome = false;  ///< The tool in the hand flies home.
};

/// A step that she cheers, and whose tool is done with.
inline constexpr Ending applauded{.exclaims = true, .sendsHome = true};

/// One thing to do on a page, with one tool. Where later screens or the look's readers need to know that it
/// is done, its flag lies in the look state; where only the page does, in the page; otherwise the screen
/// keeps it, for as long as it shows.
struct PageTask {
    const Tool* tool;
    bool* flag = nullptr;
    /// In place of a flag, where the page's own state tells whether it is done. Recording such a task only
    /// notes, for `finishedHere`, that it was so, and finishing it holds the ceremony whenever that state
    /// shows it done.
    std::function<bool()> doneWhen;
    /// What pulses for it, where that is not the tool's own tray item.
    std::string_view item;
    Ending ends;
};

/// A page's tasks, in the order in which the child is led through them: the first that is still to do pulses
/// whenever a tool has landed, and each that is finished hands the pulse on to the one after it.
class TaskList final {
public:
    /// A quiet list only keeps its tasks' records, and leaves the pulse to the page.
    enum class Landing { guides, quiet };

    TaskList(TrayScreen& screen, std::initializer_list<PageTask> tasks, Landing landing = Landing::guides);
    ~TaskList();
    TaskList(const TaskList&) = delete;
    TaskList& operator=(const TaskList&) = delete;

    bool done(const Tool& tool) const;
    /// Points the screen to the first task that is still to do, or tells it that none is left.
    void guide() const;
    /// Notes the task done, with no ceremony. False, and nothing changes, if it already was.
    bool record(const Tool& tool);
    /// The task is to be done again, as when its tool is taken anew.
    void reopen(const Tool& tool);
    /// Notes the task done, if it was not, and pulses the task after it in the list: for a step that can be
    /// done again, or that holds no ceremony.
    void handOn(const Tool& tool);
    /// A finished step: notes it, and holds what its `ends` asks for. False, and nothing happens, if it was
    /// done already.
    bool finish(const Tool& tool);
    /// The ceremony of a finished step, for a page that notes it in its own time or holds it more than once:
    /// all that its `ends` asks for but the pulse.
    void celebrate(const Tool& tool) const;
    /// A task that its page's state tells was finished on this screen, though that state may show it to do
    /// again now, or its page have been left since.
    bool finishedHere(const Tool& tool) const { return screen_.finished(tool); }

private:
    const PageTask& task(const Tool& tool) const;
    static std::string_view item(const PageTask& task) {
        return task.item.empty() ? task.tool->item : task.item;
    }

    TrayScreen& screen_;
    std::vector<PageTask> tasks_;
};

}  // namespace marivelle
