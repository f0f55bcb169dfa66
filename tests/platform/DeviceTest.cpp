/*
 * Runs the device and the stored reminders on a storage in memory; a recording device lists the
 * pages asked for, and a fresh Store shows what a reminder leaves behind.
 */
#include <gmock/gmock.h>

#include "platform/MemoryStorage.h"
#include "platform/RecordingDevice.h"

namespace marivelle {
namespace {

using namespace std::chrono_literals;

TEST(Device, OpensWebAddressesOnly) {
    MemoryStorage storage;
    RecordingDevice device(storage, {});
    for (const char* address : {"", "file:///etc/passwd", "--help", "javascript:https://a", "https://a b",
                                "https://a\n", "http://example.org", "https://example.org/?a=1&b=2"}) {
        device.openAddress(address);
    }
    EXPECT_THAT(device.requests().pages,
                testing::ElementsAre("http://example.org", "https://example.org/?a=1&b=2"));
}

TEST(StoredReminders, KeepsOnlyTheLatestReminderOfAnId) {
    MemoryStorage storage;
    for (const auto now : {1000s, 5000s}) {
        StoredReminders reminders(storage, [&] { return std::chrono::system_clock::time_point(now); });
        reminders.schedule({1, 100s, 100s, "title", "text"});
    }
    // The first round's due time, 1000 + 100, has given way to the second's, 5000 + 100.
    EXPECT_EQ(Store(storage, "reminders").read("1.due"), Store::Value(5100));
    // A new object cancels here, so it has to find the reminder in the storage.
    StoredReminders(storage).cancel(1);
    EXPECT_TRUE(Store(storage, "reminders").values().empty());
}

}  // namespace
}  // namespace marivelle
