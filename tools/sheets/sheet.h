#pragma once

#include "sheets/room_studio.h"

namespace doors {

struct SheetLayout {
    int columns;
    int rows;
    /// In pixels.
    float tileWidth;
};

/// Writes the tiles, labelled, to as many files as they need: <stem>.png, or <stem>-1.png and so on.
/// Throws std::runtime_error if one cannot be written.
std::vector<std::filesystem::path> writeSheets(Compositor& graphics, const Tiles& tiles, SheetLayout layout,
                                               const std::filesystem::path& stem);

}  // namespace doors
