#pragma once

#include <functional>

#include "platform/Reminders.h"
#include "platform/Store.h"

namespace marivelle {

/// Stands in for notifications where there are none: keeps the one pending reminder of each id in the store
/// "reminders", and delivers nothing.
class StoredReminders final : public Reminders {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit StoredReminders(Storage& storage, Clock now = std::chrono::system_clock::now);

    void schedule(const Reminder& reminder) override;
    void cancel(int id) override;

private:
    Store store_;
    Clock now_;
};

}  // namespace marivelle
