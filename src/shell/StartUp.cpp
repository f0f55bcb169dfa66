/*
 * Settles what depends on the device and the platform type. startDeviceServices leaves out a
 * service whose pointer is null. The lookups for layout and portal keep no state.
 */
#include "shell/StartUp.h"

namespace marivelle {
namespace {

constexpr int REPEATING_NOTIFICATION_ID = 1;

void startAnalytics(Analytics& analytics, const BuildSettings& settings) {
    const auto trackingId = settings.trackingIds.find(settings.osType);
    if (trackingId == settings.trackingIds.end()) return;
    analytics.createTracker(trackingId->second);
    if (settings.osType != "ios") analytics.sendScreenView("QKLupinette2");
}

void renewReminder(Reminders& reminders) {
    // Cancelling the same id first makes each start push the reminder back: after a start at 10:00
    // it is due at 10:00 the next day.
    reminders.cancel(REPEATING_NOTIFICATION_ID);
    reminders.schedule({.id = REPEATING_NOTIFICATION_ID,
                        .delay = std::chrono::days(1),
                        .interval = std::chrono::days(1),
                        .title = "Marivelle Princess Salon",
                        .text = "Enjoy giving gorgeous makeovers to Marivelle"});
}

bool isSideways(Orientation orientation) {
    return orientation == Orientation::rotatedLeft || orientation == Orientation::rotatedRight;
}

bool allowsTurn(const OrientationChange& change) {
    // On a wide stage, only a turn from sideways to something else is refused; rotatedLeft to
    // rotatedRight passes.
    return !(change.stageIsWide && isSideways(change.from) && !isSideways(change.to));
}

}  // namespace

void startDeviceServices(Device& device, const BuildSettings& settings) {
    if (Analytics* const analytics = device.analytics()) startAnalytics(*analytics, settings);
    if (device.hasArmProcessor()) device.guardOrientation(allowsTurn);
    if (Reminders* const reminders = device.reminders()) renewReminder(*reminders);
}

Layout layoutFor(Size screen) {
    const double ratio = static_cast<double>(screen.height) / screen.width;
    // Panel, HUD, settings, rate, skip, next, previous.
    if (ratio <= 1) return {460, 124, 8, 50, 465, 465, 10};
    if (ratio < 1.44) return {500, 85, -33, 9, 505, 500, -28};
    // Exactly 8 to 5, as for 800 by 1280, where both products are 6400; whole numbers avoid
    // comparing a rounded quotient. A ratio of 1.5 goes to the last row.
    if (screen.height * 5 == screen.width * 8) return {450, 134, 17, 59, 456, 453, 20};
    return {437, 147, 29, 71, 443, 440, 32};
}

std::optional<std::string_view> portalCodeOf(std::string_view osType) {
    if (osType == "android") return "GP";
    if (osType == "ios") return "APPS";
    if (osType == "amz") return "AZS";
    return std::nullopt;
}

}  // namespace marivelle
