/*
 * Shows one of three popups, each described by a Page row: its symbol, its panel and, for two of
 * them, a long strip that scrolls behind a mask. The public constructor picks the row, and build
 * adds the strip and lists the clips for popup_. Closing goes through popup_, which is given the
 * owner's callback.
 */
#include "front/InfoPopup.h"

#include <array>

namespace marivelle::front {

struct InfoPopup::Page {
    std::string_view symbol;
    std::string_view panel;
    std::string_view content;  ///< The class of its scrolling strip, if it has one.
    double scrollWindow = 0;
};

namespace {

struct Logo {
    std::string_view name;
    // A pointer to a member, so the table can be constexpr while the links stay in the settings.
    std::string LinkSettings::*page;
};

constexpr auto logos = std::to_array<Logo>({{"makerLogo", &LinkSettings::makerSite},
                                            {"portalLogo", &LinkSettings::KRVLogo},
                                            {"brandLogo", &LinkSettings::brandSite},
                                            {"familyLogo", &LinkSettings::MZDLogo}});

}  // namespace

const InfoPopup::Page& InfoPopup::pageOf(SceneState which) {
    static constexpr Page credits{"CreditsScreen", "creditsInfo"};
    static constexpr Page instructions{"InstructionsScreen", "instructionsInfo", "ScrollMC_Instructions",
                                       620};
    static constexpr Page parents{"ParentScreen", "parentsInfo", "ScrollMC_Parents", 750};
    // Any state other than credits and instructions gets the page for parents.
    if (which == SceneState::credits) return credits;
    return which == SceneState::instructions ? instructions : parents;
}

InfoPopup::InfoPopup(SceneHost& host, Clip& parent, SceneState which, Action closed)
    : InfoPopup(host, parent, pageOf(which), std::move(closed)) {}

InfoPopup::InfoPopup(SceneHost& host, Clip& parent, const Page& page, Action closed)
    : Screen(host, parent, page.symbol),
      closed_(std::move(closed)),
      pressLook_(clip(), {"btnClose"}),
      popup_(clip(), build(page)) {
    scope.onTap([this](const PointerEvent& event) { onTap(event); });
}

std::vector<Clip*> InfoPopup::build(const Page& page) {
    if (page.content.empty()) return {&at(page.panel)};
    Clip& strip = clip().addEmpty({244.75, 475.45});
    strip.name = "mc";
    Clip& content = strip.add(page.content);
    content.setMask(at("maskMC"));
    // build runs while popup_ is being initialised, so scroll_ must stay declared before popup_ in
    // the class.
    scroll_.emplace(strip, FlickScroll::Settings{.top = 465, .window = page.scrollWindow});
    // The indicator goes once the strip has moved up to -725, and returns when it comes back below
    // that.
    scroll_->afterMove = [this, &strip] { at("indicatorMC").visible = strip.y > -725; };
    return {&at(page.panel), &at("maskMC"), &at("indicatorMC"), &content};
}

void InfoPopup::onTap(const PointerEvent& event) {
    for (const Logo& logo : logos) {
        if (event.name() == logo.name) host().links().openFixedPage(logo.page);
    }
    // Also keeps a second tap from clicking again during the closing.
    if (event.name() != "btnClose" || popup_.closing()) return;
    playEffects("click");
    close();
}

void InfoPopup::close() {
    if (!popup_.closing()) popup_.close(closed_);
}

}  // namespace marivelle::front
