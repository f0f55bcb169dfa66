#pragma once

#include "platform/Analytics.h"
#include "platform/Store.h"

namespace marivelle {

/// Stands in for an analytics service: notes the latest screen view in the store "analytics". Nothing
/// leaves the device.
class StoredAnalytics final : public Analytics {
public:
    explicit StoredAnalytics(Storage& storage) : store_(storage, "analytics") {}

    void createTracker(const std::string& trackingId) override { note("trackingId", trackingId); }
    void sendScreenView(const std::string& screen) override { note("screenView", screen); }

private:
    void note(std::string_view key, const std::string& value) {
        store_.write(key, value);
        store_.flush();
    }

    Store store_;
};

}  // namespace marivelle
