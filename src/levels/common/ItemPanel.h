#pragma once

#include <functional>
#include <optional>
#include <string>

#include "scene/Screen.h"
#include "widgets/FlickScroll.h"

namespace marivelle {

/// The look and pace of one level's item panels.
struct PanelStyle {
    std::string_view panel;
    std::string_view mask;  ///< The window through which the list is seen.
    double maskY = 370;
    double slideSeconds = 0.2;
    double insetShare = 7;  ///< The list stands the panel's width over this to the left of the panel's x.
    bool busyWhilePanning = true;
    bool choosesWhilePanning = false;  ///< A busy list that is coming in takes a tap, which ends `busy`.
};

/// A strip of tiles, each named by its item key.
struct ItemList {
    std::string_view symbol;
    Point start;
    std::optional<double> panY;  ///< Where it glides to once it has slid in, to show that it scrolls.
    bool scrolls = true;
};

/// A side panel with a list of items that can be flicked through and tapped. Whatever it is asked to do ends
/// what it was doing before.
class ItemPanel final : public View {
public:
    using Chosen = std::function<void(const std::string& key)>;

    ItemPanel(const Screen& screen, const PanelStyle& style, const ItemList& list, Chosen chosen);

    /// Asked at each press on the list; a refused press neither scrolls nor chooses.
    std::function<bool()> accepts;

    /// Slides in anew with another list: at once, or after the present one has slid out.
    void show(const ItemList& list);
    void swapTo(const ItemList& list);
    /// Slides out. The owner drops the panel in `closed`.
    void close(Action closed);
    /// A panning list is on its way in, or any list on its way out. It cannot be scrolled meanwhile.
    bool busy() const { return busy_; }

private:
    void release(const PointerEvent& event);
    void fill(const ItemList& list);
    void pan(double y);
    void slideOut(Action then);

    const Screen& screen_;
    PanelStyle style_;
    Chosen chosen_;
    Clip& panel_;
    Clip& mask_;
    ClipPtr list_;
    std::optional<FlickScroll> scroll_;
    Scope motion_;
    bool busy_ = false;
    bool leaving_ = false;
    std::optional<Point> earlyPress_;  ///< A press that came too soon to scroll the list, but may choose.
};

}  // namespace marivelle
