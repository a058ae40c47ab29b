#pragma once

#include <optional>

#include "platform/image.h"
#include "rig/process.h"

namespace doors {

/// An X server with no monitor, whose pixels can be read.
class VirtualDisplay {
public:
    /// Keeps its pixels in a file in `folder`. Throws std::runtime_error.
    VirtualDisplay(PixelSize size, const std::filesystem::path& folder);

    PixelSize size() const { return size_; }
    /// `command`, set up to run on this display with a sound device that plays to nobody.
    std::vector<std::string> on(const std::vector<std::string>& command) const;
    /// Runs xdotool. Throws std::runtime_error if that fails.
    void act(std::vector<std::string> words) const;

    /// `count` rows of the screen, from row `top`.
    Image rows(int top, int count) const;

private:
    PixelSize size_;
    std::filesystem::path pixelFile_;
    std::optional<Process> server_;
    std::string name_;
};

}  // namespace doors
