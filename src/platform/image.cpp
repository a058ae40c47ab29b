/*
 * Reads single pixels of a picture, and saves it as a PNG that is encoded in memory first.
 */
#include "platform/image.h"

#include <stdexcept>

#include "platform/drawing/cairo_handles.h"
#include "start/plain_file.h"

namespace doors {

Color Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.width || y >= size.height) throw std::out_of_range("outside the image");
    // In a picture 1080 wide, x 5 and y 2 give index 2 * 1080 + 5 = 2165.
    const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * size.width + x];
    // Each cast keeps the low byte: 0x102030 gives 0x10, 0x20 and 0x30.
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

bool Image::writePng(const std::filesystem::path& file) const {
    // Cairo has no read-only surfaces; writing a file leaves the pixels alone.
    const Surface surface = surfaceOver(const_cast<Image&>(*this));
    std::string png;
    const auto append = [](void* content, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(content)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    // A failed encoding ends here, so `replaceFile` never gets a partial PNG.
    return cairo_surface_write_to_png_stream(surface.get(), append, &png) == CAIRO_STATUS_SUCCESS &&
           replaceFile(file, png);
}

}  // namespace doors
