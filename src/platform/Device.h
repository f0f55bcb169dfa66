#pragma once

#include <functional>
#include <string>

#include "platform/Analytics.h"
#include "platform/Reminders.h"
#include "platform/Video.h"

namespace marivelle {

enum class Orientation { upright, upsideDown, rotatedLeft, rotatedRight };

/// A turn of the screen that the device is about to make.
struct OrientationChange {
    bool stageIsWide = false;
    Orientation from = Orientation::upright;
    Orientation to = Orientation::upright;
};

/// Says whether a turn of the screen may go ahead.
using OrientationGuard = std::function<bool(const OrientationChange&)>;

/// What the game asks of the phone, tablet or desktop besides pictures, sound and storage.
class Device {
public:
    virtual ~Device() = default;

    virtual Size screenResolution() const = 0;
    virtual bool hasArmProcessor() const = 0;
    /// Replaces any earlier guard.
    virtual void guardOrientation(OrientationGuard guard) = 0;
    virtual void keepAwake() = 0;

    /// Null on a device without that service.
    virtual Reminders* reminders() = 0;
    virtual Analytics* analytics() = 0;

    /// Shows an http or https address outside the game. Any other, and a refusal by the device, is ignored.
    void openAddress(const std::string& address);

private:
    virtual void showPage(const std::string& address) = 0;
};

}  // namespace marivelle
