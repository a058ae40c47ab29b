/*
 * Picks the reader by the file's extension, and holds the one for PNGs: a single cairo surface
 * whose size in pixels gives the drawing's bounds, and which is painted whole whatever layers or
 * camera are asked for.
 */
#include "platform/drawing/drawing.h"

#include <stdexcept>

#include "platform/drawing/svg_drawing.h"

namespace doors {
namespace {

class PngDrawing final : public Drawing {
public:
    explicit PngDrawing(const std::filesystem::path& file)
        : surface_(cairo_image_surface_create_from_png(file.c_str())) {
        // Cairo reports a failed read through the status of the surface it returns, not through a
        // null pointer.
        if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error("not a readable PNG");
        }
        info_->bounds.w = cairo_image_surface_get_width(surface_.get());
        info_->bounds.h = cairo_image_surface_get_height(surface_.get());
    }

    std::size_t weight() const override { return info_->bounds.w * info_->bounds.h * sizeof(std::uint32_t); }

    Rect elementBox(const std::string&) override { throw std::runtime_error("a PNG has no elements"); }

    void paint(cairo_t* context, const std::vector<std::string>&, const Rect&) override {
        cairo_set_source_surface(context, surface_.get(), 0, 0);
        // Repeats the edge pixels outwards, so that scaling does not blend the picture's rim with
        // the transparency around it.
        cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
        cairo_rectangle(context, 0, 0, info_->bounds.w, info_->bounds.h);
        cairo_fill(context);
    }

private:
    Surface surface_;
};

}  // namespace

std::unique_ptr<Drawing> Drawing::read(const std::filesystem::path& file) {
    if (file.extension() == ".png") return std::make_unique<PngDrawing>(file);
    return std::make_unique<SvgDrawing>(file);
}

}  // namespace doors
