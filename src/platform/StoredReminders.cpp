/*
 * Flattens a reminder into four entries of one store, keyed by id and field, and flushes after
 * each change.
 */
#include "platform/StoredReminders.h"

namespace marivelle {
namespace {

std::string keyOf(int id, const char* field) {
    return std::to_string(id) + '.' + field;
}

}  // namespace

StoredReminders::StoredReminders(Storage& storage, Clock now)
    : store_(storage, "reminders"), now_(std::move(now)) {}

void StoredReminders::schedule(const Reminder& reminder) {
    // Stored as a point in time, since a delay would mean nothing once read back later.
    const std::int64_t due = std::chrono::system_clock::to_time_t(now_() + reminder.delay);
    store_.write(keyOf(reminder.id, "due"), due);
    store_.write(keyOf(reminder.id, "interval"), std::int64_t{reminder.interval.count()});
    store_.write(keyOf(reminder.id, "title"), reminder.title);
    store_.write(keyOf(reminder.id, "text"), reminder.text);
    store_.flush();
}

void StoredReminders::cancel(int id) {
    // These must match the fields that schedule() writes, or a cancelled reminder leaves entries
    // behind.
    for (const char* field : {"due", "interval", "title", "text"}) store_.erase(keyOf(id, field));
    store_.flush();
}

}  // namespace marivelle
