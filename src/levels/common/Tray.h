#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "stage/Scope.h"

namespace marivelle {

/// One group of tools or category buttons.
struct TrayPage {
    std::string_view symbol;
    Point place;
    std::optional<double> yComingBack;  ///< Where it differs.
};

/// Where pages come from and go to when the tray turns.
struct TrayMotion {
    double nextFrom = 690;
    double nextTo = -215;
    double prevFrom = -210;
    double prevTo = 680;
    double leaveSeconds = 0.5;
};

/// Shows one page of a screen's tools at a time, below the screen's `btnNext` and `btnPrev`. Pages count
/// from 1, and each is made anew when it comes.
class Tray final {
public:
    Tray(Clip& screen, std::span<const TrayPage> pages, int first = 1, const TrayMotion& motion = {});

    /// The page on show; during a turn, the one that is coming. It is named "group" and its number.
    Clip& page() const { return *page_; }
    int number() const { return number_; }
    bool onLastPage() const { return number_ == static_cast<int>(pages_.size()); }
    bool turning() const { return turn_.running(); }

    /// Puts the page, and then the two buttons, in front of all else on the screen.
    void raise() const;
    void turnTo(int number, Action arrived);
    /// Shows the first of other pages at once. Not during a turn.
    void restart(std::span<const TrayPage> pages);

private:
    void makePage(int number);

    Scope scope_;
    std::span<const TrayPage> pages_;
    TrayMotion motion_;
    int number_ = 1;
    ClipPtr page_;
    Task turn_;
};

}  // namespace marivelle
