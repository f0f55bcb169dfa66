/*
 * Writes a picture as an RGBA PNG through libpng's simplified interface, turning its error message
 * into an exception.
 */
#include "png/WritePng.h"

#include <png.h>

#include <stdexcept>

namespace marivelle {

void writePng(const std::filesystem::path& file, const Pixels& pixels) {
    // libpng requires the structure to be zeroed before its version is set.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = pixels.size.width;
    image.height = pixels.size.height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The row stride of 0 means that rows follow each other without padding.
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.rgba.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
    }
}

}  // namespace marivelle
