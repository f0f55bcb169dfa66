/*
 * Answers questions about the hardware from a fixed Model, and notes commands in a Requests record
 * that tests read back. Reminders and analytics go to the given storage instead, so they are found
 * there and not in requests().
 */
#pragma once

#include <vector>

#include "platform/Device.h"
#include "platform/StoredAnalytics.h"
#include "platform/StoredReminders.h"

namespace marivelle {

/// A device that does nothing but remember what it was asked, for tests and the playtest.
class RecordingDevice final : public Device {
public:
    /// What sort of device it pretends to be.
    struct Model {
        Size screen{480, 800};
        bool armProcessor = false;
        bool mobileServices = true;
    };

    struct Requests {
        OrientationGuard orientationGuard;
        bool keepAwake = false;
        std::vector<std::string> pages;
    };

    // The stores keep a reference to `storage`, which must outlive this device.
    RecordingDevice(Storage& storage, Model model)
        : model_(model), reminders_(storage), analytics_(storage) {}

    // The reference stays live, so requests made later show through it too.
    const Requests& requests() const { return requests_; }

    Size screenResolution() const override { return model_.screen; }
    bool hasArmProcessor() const override { return model_.armProcessor; }
    void guardOrientation(OrientationGuard guard) override { requests_.orientationGuard = std::move(guard); }
    void keepAwake() override { requests_.keepAwake = true; }
    // Without mobile services the store still exists but is withheld, so callers must expect null.
    Reminders* reminders() override { return model_.mobileServices ? &reminders_ : nullptr; }
    Analytics* analytics() override { return model_.mobileServices ? &analytics_ : nullptr; }

private:
    void showPage(const std::string& address) override { requests_.pages.push_back(address); }

    Model model_;
    Requests requests_;
    StoredReminders reminders_;
    StoredAnalytics analytics_;
};

}  // namespace marivelle
