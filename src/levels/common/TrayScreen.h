#pragma once

#include <memory>
#include <set>

#include "levels/common/Station.h"
#include "levels/common/StepScreen.h"
#include "levels/common/Tray.h"

namespace marivelle {

class TaskList;

/// A step screen whose tools come on a tray, page by page. It keeps the hand, the page turns and the input
/// from crossing each other, and leaves each page's rules to a Station. Input that comes while a page turns
/// or a tool flies home is dropped.
class TrayScreen : public StepScreen {
public:
    Tray tray;

    Clip& item(std::string_view path) const { return tray.page().at(path); }
    void pulseTo(std::string_view path) { pulse.start(item(path)); }
    /// Leads the child on to that tray item, or, given none, tells the screen that the page has nothing left
    /// to do. By default the item pulses, and the end changes nothing.
    virtual void pointTo(std::string_view path) {
        if (!path.empty()) pulseTo(path);
    }
    virtual void stopPulse() { pulse.stop(); }

    /// Stops the pulse, shows the tool's hint unless `withHint` is false, and puts the tool in the hand,
    /// where a shower starts to spray. She shuts her eyes for the tools that say so, and opens them as the
    /// tool sets off home.
    Clip& take(const Tool& tool, bool withHint = true);
    /// Does nothing unless a tool is on the pointer.
    void sendHome();

    /// Tasks that are done for as long as the screen shows, though their page be left: see `TaskList`.
    bool finished(const Tool& tool) const { return finished_.contains(&tool); }

protected:
    TrayScreen(LevelScene& level, std::string_view symbol, std::span<const TrayPage> pages, int first);

    /// Starts the first page. The last thing that a level's constructor does.
    void open();

    virtual std::unique_ptr<Station> makeStation(int page) = 0;
    /// What Next and Prev do; by default they turn one page, and Next on the last ends the level.
    virtual void next();
    virtual void prev();
    virtual bool nextClicks() const { return true; }
    /// Whether the page that has just come starts with its first item pulsing.
    virtual bool pulsesOnArrival(bool forward) const { return forward; }
    /// Whether a turn that way, to a page that will pulse, hands a running pulse on to its first item from
    /// the pulse's next leg, while the page comes; where it does not, Prev stops the pulse at once, and Next
    /// lets it run on until the page has come.
    virtual bool handsPulseOverOnTurn(bool /*forward*/) const { return false; }
    /// Whether a tool setting off for home sends "drop", a name that the effect table leaves silent.
    virtual bool dropsOnFlyHome() const { return false; }
    /// Whether a move of the empty hand that rubs nothing sends "stopRub", cutting short the rub of the move
    /// before.
    virtual bool movesStopRub() const { return false; }
    /// The heroine shuts or opens her eyes, if the screen shows them.
    virtual void shutEyes() {}
    virtual void openEyes() {}
    void turnTo(int page);

private:
    friend class TaskList;  // The only writer of `finished_` and `guide_`.

    void noteFinished(const Tool& tool, bool finished) {
        finished ? void(finished_.insert(&tool)) : void(finished_.erase(&tool));
    }
    void onPress(const PointerEvent& event);
    void onMove(const PointerEvent& event);
    void onTap(const PointerEvent& event);
    void showPrev(bool shown);
    void letGo();

    const TaskList* guide_ = nullptr;  ///< The page's list, which leads on whenever a tool has landed.
    std::unique_ptr<Station> station_;
    std::set<const Tool*> finished_;
};

}  // namespace marivelle
