#include "artc/PictureCache.h"

#include <glib.h>

#include "artc/Files.h"
#include "artc/Text.h"

namespace marivelle::artc {
namespace {

/// Raise it whenever the same drawing would render differently.
constexpr int edition = 5;

std::string hashOf(const Drawing& drawing, const std::vector<double>& scales) {
    std::string text = std::to_string(edition) + " " + std::to_string(static_cast<int>(drawing.kind));
    for (const double scale : scales) text += " " + formatNumber(scale);
    text += drawing.svg;
    const std::unique_ptr<char, decltype(&g_free)> hash(
        g_compute_checksum_for_string(G_CHECKSUM_SHA256, text.data(), std::ssize(text)), g_free);
    return hash.get();
}

// An entry is a manifest of the one picture, a NUL, and the WebP file.
std::string toEntry(const Picture& picture) {
    Manifest manifest;
    manifest.pictures = {picture.data};
    return writeManifest(manifest) + '\0' + picture.webp;
}

std::optional<Picture> fromEntry(std::string_view entry) {
    const auto end = entry.find('\0');
    if (end == entry.npos) return std::nullopt;
    try {
        return Picture{readManifest(entry.substr(0, end)).pictures.at(0), std::string(entry.substr(end + 1))};
    } catch (const LoadError&) {
        return std::nullopt;  // It was written for another form of manifest.
    }
}

}  // namespace

Picture PictureCache::fetch(const Drawing& drawing, const std::vector<double>& scales) const {
    const auto file = folder_ / hashOf(drawing, scales);
    if (auto cached = fromEntry(readFile(file).value_or(""))) return *std::move(cached);
    Picture picture = renderPicture(drawing, scales);
    writeFile(file, toEntry(picture));
    return picture;
}

}  // namespace marivelle::artc
