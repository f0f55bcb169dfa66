#pragma once

#include <chrono>
#include <string>

namespace marivelle {

struct Reminder {
    int id = 0;
    /// From now until the first delivery.
    std::chrono::seconds delay{};
    std::chrono::seconds interval{};
    std::string title;
    std::string text;
};

/// The device's repeating local notifications.
class Reminders {
public:
    virtual ~Reminders() = default;

    virtual void schedule(const Reminder& reminder) = 0;
    virtual void cancel(int id) = 0;
};

}  // namespace marivelle
