#include "platform/FileStorage.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>

namespace marivelle {
namespace {

namespace fs = std::filesystem;

/// An open file or folder, closed on every way out.
class Descriptor final {
public:
    /// On failure, errno says why.
    Descriptor(const fs::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

}  // namespace

FileStorage::FileStorage(fs::path folder, FileCalls calls)
    : folder_(std::move(folder)), calls_(std::move(calls)) {}

Saved FileStorage::load(const std::string& name) {
    using enum Saved::State;
    // Without O_NONBLOCK, opening a pipe waits for a writer that never comes.
    const Descriptor descriptor(fileOf(name), O_RDONLY | O_NONBLOCK);
    if (!descriptor.isOpen()) {
        if (errno == ENOENT) return {missing};
        return {errno == ENXIO ? damaged
                               : unreadable};  // ENXIO: a socket, or a device with nothing behind it.
    }
    struct stat status {};
    if (::fstat(descriptor.number(), &status) != 0) return {unreadable};
    if (!S_ISREG(status.st_mode) || static_cast<std::uintmax_t>(status.st_size) > largestText)
        return {damaged};

    // The limit holds again here for a file that grows as it is read.
    std::string text;
    std::array<char, 4096> chunk{};
    while (text.size() <= largestText) {
        const ssize_t got = calls_.read(descriptor.number(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {unreadable};
        if (got == 0) return {readable, std::move(text)};
        text.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return {damaged};
}

bool FileStorage::save(const std::string& name, const std::string& text) {
    std::error_code ignored;
    fs::create_directories(folder_, ignored);

    const fs::path file = fileOf(name);
    const fs::path temporary = file.string() + ".new";
    if (writeToDisk(temporary, text) && calls_.rename(temporary.c_str(), file.c_str()) == 0)
        return syncFolder();
    fs::remove(temporary, ignored);
    return false;
}

void FileStorage::setAside(const std::string& name) {
    const auto place = [&](int number) {
        return fileOf(name).string() + ".damaged-" + std::to_string(number);
    };
    std::error_code ignored;
    int number = 1;
    while (fs::exists(place(number), ignored)) ++number;
    fs::rename(fileOf(name), place(number), ignored);
}

fs::path FileStorage::fileOf(const std::string& name) const {
    return folder_ / (name + ".json");
}

bool FileStorage::writeToDisk(const fs::path& file, std::string_view text) const {
    const Descriptor descriptor(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!descriptor.isOpen()) return false;
    while (!text.empty()) {
        const ssize_t written = calls_.write(descriptor.number(), text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return calls_.sync(descriptor.number()) == 0;
}

// A rename is only on the disk once its folder is.
bool FileStorage::syncFolder() const {
    const Descriptor descriptor(folder_, O_RDONLY | O_DIRECTORY);
    return descriptor.isOpen() && calls_.sync(descriptor.number()) == 0;
}

}  // namespace marivelle
