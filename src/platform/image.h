#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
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

/// An opaque picture in memory: its own, or a window's.
class Image {
public:
    explicit Image(PixelSize imageSize) : size(imageSize), owned_(countOf(size)), pixels(owned_) {}
    /// Over pixels that something else keeps for as long as this is used, row after row with no gap.
    Image(PixelSize imageSize, std::uint32_t* kept) : size(imageSize), pixels(kept, countOf(size)) {}
    /// A copy has pixels of its own.
    Image(const Image& other)
        : size(other.size), owned_(other.pixels.begin(), other.pixels.end()), pixels(owned_) {}
    Image(Image&&) noexcept = default;
    Image& operator=(const Image& other) { return *this = Image(other); }
    Image& operator=(Image&&) noexcept = default;

    Color at(int x, int y) const;
    /// False if the file was not written.
    bool writePng(const std::filesystem::path& file) const;

    PixelSize size;

private:
    static std::size_t countOf(PixelSize size) { return static_cast<std::size_t>(size.width) * size.height; }

    std::vector<std::uint32_t> owned_;

public:
    /// Row after row of 0x..RRGGBB.
    std::span<std::uint32_t> pixels;
};

}  // namespace doors
