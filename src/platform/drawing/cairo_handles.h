/*
 * Gives cairo's handles owners that release them, and lets cairo draw straight into an image's
 * memory.
 */
#pragma once

#include <cairo.h>

#include "platform/image.h"
#include "platform/owned.h"

namespace doors {

using Context = Owned<cairo_t, cairo_destroy>;
using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// A surface that shares the image's pixels.
inline Surface surfaceOver(Image& image) {
    // Cairo copies nothing here: the pixels must stay in place for as long as the surface is used.
    return Surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_RGB24, image.size.width,
        image.size.height, image.size.width * sizeof(std::uint32_t)));
}

}  // namespace doors
