#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace marivelle::artc {

std::optional<std::string> readFile(const std::filesystem::path& file);

/// Makes the folder if need be. Other processes see the old file or the new one, never a part.
void writeFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace marivelle::artc
