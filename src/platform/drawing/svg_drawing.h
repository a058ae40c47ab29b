#pragma once

#include <librsvg/rsvg.h>

#include <limits>

#include "platform/drawing/drawing.h"

namespace doors {

/// A drawing made of layers, as described in docs/rooms.md.
///
/// Each layer is recorded once as cairo commands, which are replayed for every raster: far quicker than
/// walking the parsed drawing again, and what lies outside the camera is skipped. A large raster is painted
/// in bands of rows, on several threads, and a large layer is recorded in tiers across the drawing, so that
/// each band replays only what it crosses. Once every layer is recorded, the parsed drawing can be let go; it
/// is read again only to measure an element not seen yet.
class SvgDrawing final : public Drawing {
public:
    explicit SvgDrawing(const std::filesystem::path& file);

    std::size_t weight() const override;
    Rect elementBox(const std::string& id) override;
    void measureLayers() override;
    std::shared_ptr<void> releaseMeasurer() override;
    void paint(cairo_t* context, const std::vector<std::string>& layers, const Rect& camera) override;

private:
    /// A layer's commands that show between two heights, in the drawing's units.
    struct Tier {
        Surface commands;
        Rect ink;
        /// The rows it paints; the first and the last reach out for ever.
        float top = 0;
        float bottom = 0;
    };
    static constexpr float kNoEdge = std::numeric_limits<float>::infinity();

    const std::vector<Tier>& record(const std::string& layer);
    RsvgHandle* tree();
    RsvgRectangle viewport() const;

    std::filesystem::path file_;
    Owned<RsvgHandle, g_object_unref> tree_;
    std::size_t elementCount_ = 0;
    std::map<std::string, Rect> outlines_;
    /// Of the layers that are recorded in tiers, how many each has.
    std::map<std::string, int> tiers_;
    std::map<std::string, std::vector<Tier>> recordings_;
};

}  // namespace doors
