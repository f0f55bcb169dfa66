#pragma once

#include <string>

namespace marivelle {

/// The device's analytics tracker.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void createTracker(const std::string& trackingId) = 0;
    virtual void sendScreenView(const std::string& screen) = 0;
};

}  // namespace marivelle
