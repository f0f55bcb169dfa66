/*
 * Finds the art folder, reads house.css at once and other files on demand, and resolves references
 * between them. Each SourceFile is built with house_, so the constructor fills that before any
 * file can be opened. Opened files stay in files_ as long as the library lives, which keeps the
 * file pointers inside the elements it returns valid.
 */
#include "artc/Library.h"

#include "artc/Files.h"
#include "artc/Text.h"

namespace marivelle::artc {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view houseFile = "house.css";
constexpr std::string_view paintsFile = "paints.svg";

fs::path artFolder(const fs::path& inside) {
    // `inside` may be a file: no house.css is found beneath it, and the walk goes on to its
    // folder. The walk stops short of the root.
    for (auto folder = fs::absolute(inside); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / houseFile)) return folder.lexically_normal();
    }
    return fs::absolute("art");
}

std::string contentsOf(const fs::path& path) {
    auto text = readFile(path);
    if (!text) throw BadValue("cannot read " + path.string());
    return *std::move(text);
}

}  // namespace

Library::Library(const fs::path& inside) : folder_(artFolder(inside)) {
    house_.read(contentsOf(folder_ / houseFile), (folder_ / houseFile).string(), 1);
}

const SourceFile& Library::open(const fs::path& path) {
    // The normalised path is the key, so "a/../b.svg" and "b.svg" share one entry. The contents
    // are read before the entry is made, so a failed read leaves none behind.
    const auto whole = fs::absolute(path).lexically_normal();
    if (const auto found = files_.find(whole); found != files_.end()) return *found->second;
    return *files_.emplace(whole, std::make_unique<SourceFile>(whole, contentsOf(whole), house_))
                .first->second;
}

Element Library::target(const Element& element) {
    const auto reference = element.get(element.has("href") ? "href" : "xlink:href");
    // A gradient's href can lead to a shared one, so resources get the fallback to paints.svg;
    // other elements don't.
    if (element.isResource()) return resource(element, reference);
    const auto found = find(element, reference);
    if (!found) element.fail("unknown id " + inQuotes(reference));
    return *found;
}

Element Library::resource(const Element& from, std::string_view reference) {
    auto found = find(from, reference);
    // A drawing that happens to be called "shadow" does not hide the shared gradient.
    if (!found || !found->isResource()) found = open(folder_ / paintsFile).find(reference.substr(1));
    if (!found)
        from.fail("unknown id " + inQuotes(reference) + ": no such gradient, pattern, filter, clip or mask");
    return *found;
}

std::optional<Element> Library::find(const Element& from, std::string_view reference) {
    return from.blame([&] {
        const auto [path, id] = splitPair(reference, '#');
        // Paths are relative to the folder of the file that holds the reference, and no path means
        // that file itself. Through blame, an unreadable file is reported at `from`.
        return (path.empty() ? from.file() : open(from.file().path().parent_path() / path)).find(id);
    });
}

std::vector<fs::path> Library::filesRead() const {
    // house.css is read straight into house_ and has no entry in files_, so it is added here.
    std::vector<fs::path> paths{folder_ / houseFile};
    for (const auto& [path, file] : files_) paths.push_back(path);
    return paths;
}

}  // namespace marivelle::artc
