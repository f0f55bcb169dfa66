#include "stage/Package.h"

#include <zip.h>

#include <array>
#include <string>

namespace marivelle {
namespace {

using Archive = std::shared_ptr<zip_t>;

// Empty if the entry is missing, oversized or fails its checksum.
std::vector<std::uint8_t> readEntry(const Archive& archive, const std::string& name) {
    constexpr std::size_t largest = std::size_t{64} << 20;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive.get(), name.c_str(), 0),
                                                                  zip_fclose);
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 16384> block{};
    while (file && bytes.size() < largest) {
        const zip_int64_t count = zip_fread(file.get(), block.data(), block.size());
        if (count == 0) return bytes;
        if (count < 0) break;
        bytes.insert(bytes.end(), block.begin(), block.begin() + count);
    }
    return {};
}

}  // namespace

std::shared_ptr<const Package> Package::load(const std::filesystem::path& file) {
    zip_t* const opened = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    if (opened == nullptr) throw LoadError("cannot open " + file.string());
    const Archive archive(opened, zip_discard);

    // The file stays open and pictures are fetched when they are decoded, so that a package which is not on
    // show costs only its manifest. Reading each once now turns damage into a load error.
    const std::vector<std::uint8_t> text = readEntry(archive, "manifest.json");
    auto package = std::make_shared<const Package>(
        readManifest(std::string(text.begin(), text.end())),
        [archive](int index) { return readEntry(archive, std::to_string(index) + ".webp"); });
    for (const Image& image : package->images()) {
        if (image.width > 0 && image.read().empty())
            throw LoadError("a picture is damaged in " + file.string());
    }
    return package;
}

Package::Package(Manifest manifest, const PictureReader& reader) : manifest_(std::move(manifest)) {
    images_.reserve(manifest_.pictures.size());
    for (const PictureData& picture : manifest_.pictures) {
        const int index = static_cast<int>(images_.size());
        images_.push_back({picture.area, picture.width, picture.height, picture.scales,
                           [reader, index] { return reader ? reader(index) : std::vector<std::uint8_t>{}; }});
    }
}

}  // namespace marivelle
