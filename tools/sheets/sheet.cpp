/*
 * Arranges pictures in a grid and writes them as PNG pages. Tiles are cut into pages of columns
 * times rows, and each tile's draw commands are mapped into its cell and gathered in one list. The
 * compositor then draws that list once per page.
 */
#include "sheets/sheet.h"

#include <cmath>
#include <span>

namespace doors {
namespace {

constexpr float kGap = 6;
constexpr float kLabelHeight = 28;

void place(const Tile& tile, const Rect& cell, DrawList& sheet) {
    const float scale = cell.w / tile.area.w;
    const auto mapped = [&](const Rect& box) {
        return Rect{cell.x + (box.x - tile.area.x) * scale, cell.y + (box.y - tile.area.y) * scale,
                    box.w * scale, box.h * scale};
    };
    for (DrawCommand command : tile.frame) {
        if (!command.box.overlaps(tile.area)) continue;
        command.box = mapped(command.box);
        // Keeps commands that reach past the tile's area from spilling into neighbouring cells or
        // labels.
        command.clip = mapped(command.clip).intersection(cell);
        // Mapping the box leaves these lengths alone, so they are scaled separately.
        if (auto* text = std::get_if<DrawText>(&command.shape)) text->style.size *= scale;
        if (auto* box = std::get_if<DrawBox>(&command.shape)) {
            box->radius *= scale;
            box->borderWidth *= scale;
        }
        sheet.push_back(std::move(command));
    }
    const Rect label{cell.x, cell.y - kLabelHeight, cell.w, kLabelHeight};
    sheet.push_back({DrawText{tile.label, {.size = 20, .bold = true}}, label, label});
}

Image drawSheet(Compositor& graphics, std::span<const Tile> tiles, SheetLayout layout) {
    // Every cell takes the first tile's proportions, so `tiles` must not be empty.
    const Vec2 size{layout.tileWidth, std::round(layout.tileWidth * tiles[0].area.h / tiles[0].area.w)};
    const Vec2 pitch = size + Vec2{kGap, kLabelHeight};
    const int count = static_cast<int>(tiles.size());
    DrawList sheet;
    for (int i = 0; i < count; ++i) {
        // With 3 columns, tile 4 lands in column 1, row 1; the added label height leaves room
        // above the cell.
        place(tiles[i],
              {i % layout.columns * pitch.x, i / layout.columns * pitch.y + kLabelHeight, size.x, size.y},
              sheet);
    }
    // Seven tiles in 3 columns need (7 - 1) / 3 + 1 = 3 rows.
    const Rect whole{0, 0, std::min(count, layout.columns) * pitch.x,
                     ((count - 1) / layout.columns + 1) * pitch.y};
    Image image({static_cast<int>(whole.w), static_cast<int>(whole.h)});
    graphics.draw(sheet, image, whole);
    return image;
}

}  // namespace

std::vector<std::filesystem::path> writeSheets(Compositor& graphics, const Tiles& tiles, SheetLayout layout,
                                               const std::filesystem::path& stem) {
    // Must be above zero, as the loop advances by it.
    const std::size_t perSheet = layout.columns * layout.rows;
    std::vector<std::filesystem::path> files;
    for (std::size_t first = 0; first < tiles.size(); first += perSheet) {
        // `files` holds only the earlier pages here, so numbering starts at 1.
        const std::string number = tiles.size() > perSheet ? "-" + std::to_string(files.size() + 1) : "";
        files.push_back(stem.string() + number + ".png");
        const auto page = std::span(tiles).subspan(first, std::min(perSheet, tiles.size() - first));
        // On failure, pages already written stay on disk.
        if (!drawSheet(graphics, page, layout).writePng(files.back())) {
            throw std::runtime_error("cannot write " + files.back().string());
        }
    }
    return files;
}

}  // namespace doors
