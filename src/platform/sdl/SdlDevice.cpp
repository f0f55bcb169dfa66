/*
 * Picks where the user's data is kept and ties the game to SDL's screen saver, link opening and
 * screen turning. A guard supplied by the game judges each turn, and its answers reach SDL as a
 * hint: once when the guard is set, and again on each display event. Those events arrive through a
 * watch that holds a bare pointer to the device, so the constructor adds it and the destructor
 * must remove it.
 */
#include "platform/sdl/SdlDevice.h"

#include <SDL.h>

#include <array>

#include "platform/FileStorage.h"
#include "platform/MemoryStorage.h"

namespace marivelle {
namespace {

struct OrientationName {
    Orientation orientation;
    SDL_DisplayOrientation reported;
    const char* hint;
};

// The order counts: the first entry is the fallback for an orientation SDL cannot tell, and the
// first two are the ones offered to the guard.
constexpr std::array<OrientationName, 4> orientations{{
    {Orientation::upright, SDL_ORIENTATION_PORTRAIT, "Portrait"},
    {Orientation::upsideDown, SDL_ORIENTATION_PORTRAIT_FLIPPED, "PortraitUpsideDown"},
    {Orientation::rotatedLeft, SDL_ORIENTATION_LANDSCAPE, "LandscapeLeft"},
    {Orientation::rotatedRight, SDL_ORIENTATION_LANDSCAPE_FLIPPED, "LandscapeRight"},
}};

const OrientationName& currentOrientation() {
    for (const OrientationName& name : orientations) {
        if (name.reported == SDL_GetDisplayOrientation(0)) return name;
    }
    return orientations.front();
}

}  // namespace

std::unique_ptr<Storage> openUserStorage() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "Marivelle"), SDL_free);
    if (!folder) return std::make_unique<MemoryStorage>();
    return std::make_unique<FileStorage>(folder.get());
}

SdlDevice::SdlDevice(Storage& storage, Size screen)
    : screen_(screen), reminders_(storage), analytics_(storage) {
    SDL_AddEventWatch(watch, this);
}

SdlDevice::~SdlDevice() {
    SDL_DelEventWatch(watch, this);
}

bool SdlDevice::hasArmProcessor() const {
#if defined(__arm__) || defined(__aarch64__)
    return true;
#else
    return false;
#endif
}

void SdlDevice::guardOrientation(OrientationGuard guard) {
    guard_ = std::move(guard);
    // Without this the guard would have no say until the next display event.
    publishAllowedOrientations();
}

void SdlDevice::keepAwake() {
    SDL_DisableScreenSaver();
}

void SdlDevice::showPage(const std::string& address) {
    SDL_OpenURL(address.c_str());
}

int SdlDevice::watch(void* device, SDL_Event* event) {
    if (event->type == SDL_DISPLAYEVENT) static_cast<SdlDevice*>(device)->publishAllowedOrientations();
    return 0;
}

// SDL cannot cancel a turn that has begun, so after each one it is told where the next may lead.
void SdlDevice::publishAllowedOrientations() const {
    if (!guard_) return;
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(0, &bounds);
    const OrientationName& current = currentOrientation();
    std::string allowed;
    // The game is a portrait one, so it never asks to be turned sideways.
    for (const OrientationName& name : {orientations[0], orientations[1]}) {
        if (guard_({bounds.w > bounds.h, current.orientation, name.orientation})) {
            allowed.append(name.hint).append(" ");
        }
    }
    // If the guard refuses both, the hint names the present orientation, even a sideways one, so
    // it is never empty. If it allows both, the hint is "Portrait PortraitUpsideDown ".
    SDL_SetHint(SDL_HINT_ORIENTATIONS, allowed.empty() ? current.hint : allowed.c_str());
}

}  // namespace marivelle
