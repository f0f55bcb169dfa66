#pragma once

#include <memory>

#include "platform/Device.h"
#include "platform/StoredAnalytics.h"
#include "platform/StoredReminders.h"

union SDL_Event;

namespace marivelle {

/// Storage in the user's data folder, or in memory if there is none to be had.
std::unique_ptr<Storage> openUserStorage();

/// The real device, as far as SDL reaches it. Reminders and analytics are stand-ins that use the storage.
class SdlDevice final : public Device {
public:
    /// On a desktop, `screen` is the window as it opens.
    SdlDevice(Storage& storage, Size screen);
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;
    ~SdlDevice() override;

    Size screenResolution() const override { return screen_; }
    bool hasArmProcessor() const override;
    void guardOrientation(OrientationGuard guard) override;
    void keepAwake() override;
    Reminders* reminders() override { return &reminders_; }
    Analytics* analytics() override { return &analytics_; }

private:
    static int watch(void* device, SDL_Event* event);
    void showPage(const std::string& address) override;
    void publishAllowedOrientations() const;

    Size screen_;
    OrientationGuard guard_;
    StoredReminders reminders_;
    StoredAnalytics analytics_;
};

}  // namespace marivelle
