/*
 * Moves whole files in and out of strings, in binary mode so that line endings stay as they are. A
 * file that can't be opened reads as nullopt, but a failed write throws.
 */
#include "artc/Files.h"

#include <fstream>
#include <random>
#include <sstream>

namespace marivelle::artc {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

void writeFile(const std::filesystem::path& file, std::string_view contents) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // The random suffix keeps writers of the same file apart, and a name in the same folder lets
    // the rename replace the target in one step.
    auto unfinished = file;
    unfinished += "." + std::to_string(std::random_device()());
    std::ofstream stream(unfinished, std::ios::binary);
    stream << contents;
    // Closing flushes, so a full disk is noticed before the rename and the old file stays.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(unfinished, file);
}

}  // namespace marivelle::artc
