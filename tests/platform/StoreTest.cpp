/*
 * Saves and reloads values through a real folder, with single system calls swapped for failing
 * ones to see what is left on disk. A Store holds its writes in memory until flush passes them to
 * a FileStorage, so results are checked through a new Store on the same folder. Contents that
 * can't be used are moved aside under a numbered name, while a file whose reading fails stays in
 * place.
 */
#include "platform/Store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "platform/FileStorage.h"

namespace marivelle {
namespace {

namespace fs = std::filesystem;

class StoreTest : public testing::Test {
protected:
    void TearDown() override { fs::remove_all(folder); }

    bool saveCoins(std::int64_t coins, FileCalls calls = {}) const {
        FileStorage storage(folder, std::move(calls));
        Store store(storage, "game");
        store.write("coins", coins);
        return store.flush();
    }

    Store::Value savedCoins() { return Store(disk, "game").read("coins"); }

    // The process id keeps test programs that run at once apart. This must stay declared before
    // disk, which is built from it.
    const fs::path folder = fs::path(testing::TempDir()) / ("marivelle-store-" + std::to_string(getpid()));
    FileStorage disk{folder};
};

TEST_F(StoreTest, ValuesKeepTheirTypesAndLastOnlyOnceFlushed) {
    const Store::Values values{{"flag", true}, {"whole", 3}, {"real", 2.5}, {"text", std::string("7")}};
    Store store(disk, "game");
    for (const auto& [key, value] : values) store.write(key, value);
    EXPECT_TRUE(Store(disk, "game").values().empty());
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(Store(disk, "game").values(), values);
}

TEST_F(StoreTest, OldOrNewContentsSurviveWhicheverStepOfAFlushFails) {
    // Short writes make a file that stops halfway one of the cases.
    bool saved = false;
    int failingStep = 0;
    for (; !saved; ++failingStep) {
        ASSERT_TRUE(saveCoins(1));
        int step = 0;
        bool renamed = false;
        // Counts every call and fails just one of them; the assignment sets errno and, being
        // nonzero, also counts as true.
        const auto fails = [&] { return step++ == failingStep && (errno = EIO); };
        saved = saveCoins(2, {.write = [&](int file, const void* data,
                                           std::size_t) { return fails() ? -1 : ::write(file, data, 1); },
                              .sync = [&](int) { return fails() ? -1 : 0; },
                              .rename =
                                  [&](const char* from, const char* to) {
                                      renamed = !fails();
                                      return renamed ? ::rename(from, to) : -1;
                                  }});
        // With failingStep 0 the first call fails and step ends at 1 or more, so nothing is saved.
        // The loop ends at the first failingStep that the flush never reaches.
        EXPECT_EQ(saved, step <= failingStep);
        EXPECT_EQ(savedCoins(), Store::Value(renamed ? 2 : 1)) << "step " << failingStep;
    }
    const auto bytes = static_cast<int>(fs::file_size(folder / "game.json"));
    // The round that succeeds makes failingStep calls, numbered from 0, and the loop adds one more
    // before it stops, hence the - 1. Each write stores a single byte.
    EXPECT_EQ(failingStep - 1, bytes + 3) << "every byte, two syncs and a rename";
}

TEST_F(StoreTest, AFlushIsSkippedWhenNothingChangedButRepeatedAfterAFailure) {
    int syncs = 0;
    FileStorage storage(folder, {.sync = [&](int) { return ++syncs == 1 ? -1 : 0; }});
    Store store(storage, "game");
    store.write("coins", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.flush());
    // Writing the same value again is no change. A sync would succeed here and raise the count to
    // 11.
    syncs = 10;
    store.write("coins", 1);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(syncs, 10);
}

TEST_F(StoreTest, EveryDamagedFileIsSetAside) {
    fs::create_directories(folder);
    for (const char* damage : {"{\"coins\": 4", "[1]"}) {
        std::ofstream(folder / "game.json") << damage;
        EXPECT_EQ(savedCoins(), Store::Value{});
        EXPECT_TRUE(saveCoins(5));
    }
    // The two damaged texts are 11 and 3 bytes long, so the sizes show that neither replaced the
    // other.
    EXPECT_EQ(fs::file_size(folder / "game.json.damaged-1"), 11);
    EXPECT_EQ(fs::file_size(folder / "game.json.damaged-2"), 3);
}

TEST_F(StoreTest, WhatNoSaveMakesIsSetAsideUnread) {
    const auto json = [](std::size_t size) {
        std::string text = R"({"coins": 4, "padding": ""})";
        // Fills the space between the last two quotes, so the text stays valid JSON and is exactly
        // size bytes long.
        text.insert(text.size() - 2, size - text.size(), 'x');
        return text;
    };
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        fs::file_type type;
    } cases[] = {
        {"a pipe", [](const fs::path& file) { ::mkfifo(file.c_str(), 0600); }, fs::file_type::fifo},
        {"an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         fs::file_type::symlink},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, fs::file_type::directory},
        {"a text too large",
         [&](const fs::path& file) { std::ofstream(file) << json(FileStorage::largestText + 1); },
         fs::file_type::regular},
    };
    fs::create_directories(folder);
    int setAside = 0;
    for (const auto& [what, make, type] : cases) {
        SCOPED_TRACE(what);
        make(folder / "game.json");
        EXPECT_EQ(savedCoins(), Store::Value{});
        // Looks at the link itself; following it would report the device behind it.
        EXPECT_EQ(fs::symlink_status(folder / ("game.json.damaged-" + std::to_string(++setAside))).type(),
                  type);
        EXPECT_TRUE(saveCoins(5));
        EXPECT_EQ(savedCoins(), Store::Value(5));
        // The next case needs the name free, as mkfifo and create_symlink fail on an existing
        // file.
        fs::remove(folder / "game.json");
    }
    std::ofstream(folder / "game.json") << json(FileStorage::largestText);
    EXPECT_EQ(savedCoins(), Store::Value(4)) << "a text of the largest size is read";
}

TEST_F(StoreTest, AStoreThatCannotBeReadIsLeftAsItIsForTheWholeRun) {
    ASSERT_TRUE(saveCoins(4));
    FileStorage failing(folder, {.read = [](int, void*, std::size_t) -> ssize_t {
                            errno = EIO;
                            return -1;
                        }});
    Store store(failing, "game");
    EXPECT_TRUE(store.values().empty());
    store.write("coins", 9);
    EXPECT_EQ(store.read("coins"), Store::Value(9));
    // The write stays in memory, because flushing it would replace contents that could not be
    // read.
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(savedCoins(), Store::Value(4));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "nothing set aside";
}

TEST_F(StoreTest, AFolderThatCannotBeMadeOnlyFailsTheFlush) {
    std::ofstream(folder) << "a file in the folder's place";
    EXPECT_FALSE(saveCoins(1));
}

}  // namespace
}  // namespace marivelle
