#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/Storage.h"

namespace marivelle {

/// The system calls that a load and a save are made of, so that a test can fail each in turn.
struct FileCalls {
    std::function<ssize_t(int, void*, std::size_t)> read = ::read;
    std::function<ssize_t(int, const void*, std::size_t)> write = ::write;
    std::function<int(int)> sync = ::fsync;
    std::function<int(const char*, const char*)> rename = ::rename;
};

/// Storage in a folder, one `NAME.json` for each name. A save survives a crash or a power cut at any moment.
class FileStorage final : public Storage {
public:
    /// The game's own stores take a few kilobytes. Anything larger was not made by a save, and is damaged.
    static constexpr std::size_t largestText = std::size_t{1} << 20;

    explicit FileStorage(std::filesystem::path folder, FileCalls calls = {});

    /// Reads only a regular file, so that a pipe or a device in its place can neither hang the game nor fill
    /// its memory.
    Saved load(const std::string& name) override;
    bool save(const std::string& name, const std::string& text) override;
    void setAside(const std::string& name) override;

private:
    std::filesystem::path fileOf(const std::string& name) const;
    bool writeToDisk(const std::filesystem::path& file, std::string_view text) const;
    bool syncFolder() const;

    std::filesystem::path folder_;
    FileCalls calls_;
};

}  // namespace marivelle
