#include "platform/image.h"

#include "platform/drawing/cairo_handles.h"

namespace doors {

Color Image::at(int x, int y) const {
    const std::uint32_t pixel = pixels.at(static_cast<std::size_t>(y) * size.width + x);
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

bool Image::writePng(const std::filesystem::path& file) const {
    // Cairo has no read-only surfaces; writing a file leaves the pixels alone.
    const Surface surface = surfaceOver(const_cast<Image&>(*this));
    return cairo_surface_write_to_png(surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace doors
