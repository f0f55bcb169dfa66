#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "artc/SourceFile.h"

namespace marivelle::artc {

/// The art folder: reads each file once, when it is first asked for, and follows references between files.
class Library final {
public:
    /// Looks for the folder with house.css at or above `inside`, and failing that in ./art.
    explicit Library(const std::filesystem::path& inside);

    const SourceFile& open(const std::filesystem::path& path);

    /// What the element's href names.
    Element target(const Element& element);
    /// The gradient, filter or the like that "#id" or "file#id" names when written at `from`.
    Element resource(const Element& from, std::string_view reference);

    /// Every file read so far.
    std::vector<std::filesystem::path> filesRead() const;

private:
    std::optional<Element> find(const Element& from, std::string_view reference);

    std::filesystem::path folder_;
    StyleSheet house_;
    std::map<std::filesystem::path, std::unique_ptr<SourceFile>> files_;
};

}  // namespace marivelle::artc
