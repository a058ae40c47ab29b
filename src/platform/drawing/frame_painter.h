#pragma once

#include "platform/drawing/drawing_library.h"
#include "platform/drawing/typesetter.h"
#include "platform/viewport.h"

namespace doors {

/// Paints the commands of one frame into an image.
class FramePainter {
public:
    FramePainter(Image& image, const Viewport& viewport, DrawingLibrary& drawings, Typesetter& typesetter);

    /// Replaces the pixels of `area`. A picture that cannot be read logs an error and is left out.
    void paint(const DrawList& frame, const Rect& area);

private:
    void paintShape(const DrawPicture& picture, const Rect& box);
    void paintShape(const DrawText& text, const Rect& box);
    void paintShape(const DrawBox& shape, const Rect& box);
    void paintText(const TextBlock& block, const Rect& box, Color color);

    void clipTo(const Rect& pixels);
    void traceRounded(const Rect& pixels, float radius);
    void setColor(Color color);

    Viewport viewport_;
    DrawingLibrary& drawings_;
    Typesetter& typesetter_;
    Context context_;
};

}  // namespace doors
