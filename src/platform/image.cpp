#include "platform/image.h"

#include <stdexcept>

#include "platform/drawing/cairo_handles.h"

namespace doors {

Color Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.width || y >= size.height) throw std::out_of_range("outside the image");
    const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * size.width + x];
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

bool Image::writePng(const std::filesystem::path& file) const {
    // Cairo has no read-only surfaces; writing a file leaves the pixels alone.
    const Surface surface = surfaceOver(const_cast<Image&>(*this));
    return cairo_surface_write_to_png(surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace doors
