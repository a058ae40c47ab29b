#pragma once

#include "engine/platform.h"
#include "platform/drawing/cairo_handles.h"

namespace doors {

/// A picture file that has been read. One thread at a time may use it.
class Drawing {
public:
    /// A PNG or an SVG, by the file's extension. Throws std::runtime_error if it is damaged.
    static std::unique_ptr<Drawing> read(const std::filesystem::path& file);

    virtual ~Drawing() = default;

    std::shared_ptr<const DrawingInfo> info() const { return info_; }
    /// About how many bytes it takes up.
    virtual std::size_t weight() const = 0;
    /// Throws std::runtime_error if there is no such element.
    virtual Rect elementBox(const std::string& id) = 0;
    /// Does now what the first near view would otherwise have to.
    virtual void measureLayers() {}
    /// Hands over what only measuring needs, if painting no longer needs it either, to be freed on any
    /// thread. Measuring again is slower. Null if there is nothing to give up.
    virtual std::shared_ptr<void> releaseMeasurer() { return nullptr; }
    /// Paints in the drawing's own units onto a clear surface, which the context does not clip. What lies
    /// outside the camera may be left out.
    virtual void paint(cairo_t* context, const std::vector<std::string>& layers, const Rect& camera) = 0;

protected:
    std::shared_ptr<DrawingInfo> info_ = std::make_shared<DrawingInfo>();
};

}  // namespace doors
