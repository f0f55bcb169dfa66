#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/Storage.h"

namespace marivelle {

/// The system calls that a save is made of, so that a test can fail each in turn.
struct FileCalls {
    std::function<ssize_t(int, const void*, std::size_t)> write = ::write;
    std::function<int(int)> sync = ::fsync;
    std::function<int(const char*, const char*)> rename = ::rename;
};

/// Storage in a folder, one `NAME.json` for each name. A save survives a crash or a power cut at any moment.
class FileStorage final : public Storage {
public:
    explicit FileStorage(std::filesystem::path folder, FileCalls calls = {});

    std::optional<std::string> load(const std::string& name) override;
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
