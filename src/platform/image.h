#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/geometry.h"

namespace doors {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The size at which one canvas unit is one pixel.
inline constexpr PixelSize kCanvasPixels{1080, 1920};

/// An opaque picture in memory.
struct Image {
    explicit Image(PixelSize imageSize)
        : size(imageSize), pixels(static_cast<std::size_t>(size.width) * size.height) {}

    Color at(int x, int y) const;
    /// False if the file was not written.
    bool writePng(const std::filesystem::path& file) const;

    PixelSize size;
    /// Row after row of 0x..RRGGBB.
    std::vector<std::uint32_t> pixels;
};

}  // namespace doors
