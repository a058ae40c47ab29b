#pragma once

#include <librsvg/rsvg.h>

#include "platform/drawing/drawing.h"

namespace doors {

/// A drawing made of layers, as described in docs/rooms.md.
class SvgDrawing final : public Drawing {
public:
    explicit SvgDrawing(const std::filesystem::path& file);

    std::size_t weight() const override;
    Rect elementBox(const std::string& id) override { return measure(id).outline; }
    void measureLayers() override;
    void paint(cairo_t* context, const std::vector<std::string>& layers, const Rect& camera) override;

private:
    struct Extents {
        Rect outline;
        /// With strokes.
        Rect ink;
    };

    const Extents& measure(const std::string& id);
    RsvgRectangle viewport() const;

    Owned<RsvgHandle, g_object_unref> handle_;
    std::size_t elementCount_ = 0;
    std::map<std::string, Extents> extents_;
};

}  // namespace doors
