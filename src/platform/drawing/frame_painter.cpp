/*
 * Paints a frame's commands into an image with cairo, in list order. For each one, paint finds the
 * pixels it may touch, skips it if none are wanted or a later box covers it, and otherwise hands
 * its shape to the matching paintShape. Pictures arrive as rasters from the drawing library and
 * text as blocks from the typesetter, while boxes are traced here. A shape may leave the clip,
 * transform and fill rule changed, because paint saves and restores the context around it.
 */
#include "platform/drawing/frame_painter.h"

#include <numbers>

#include "engine/log.h"
#include "platform/drawing/damage.h"

namespace doors {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr Color kDimming{0, 0, 0, 56};

/// The largest box of the camera's shape in the middle of `box`.
Rect fitted(const Rect& camera, const Rect& box) {
    // The tighter side decides: a 200 by 100 camera in a 100 by 100 box is scaled by 0.5 to 100 by
    // 50, with 25 left above and below.
    const float scale = std::min(box.w / camera.w, box.h / camera.h);
    const Vec2 size = Vec2{camera.w, camera.h} * scale;
    return {box.x + (box.w - size.x) / 2, box.y + (box.h - size.y) / 2, size.x, size.y};
}

// Holds only for a box with square corners, opaque at both ends of its gradient, whose clipped
// extent contains all that the command can touch.
bool hides(const DrawCommand& cover, const DrawCommand& command) {
    const auto* box = std::get_if<DrawBox>(&cover.shape);
    if (!box || box->radius > 0 || box->top.a < 255 || box->bottom.a < 255) return false;
    const Rect extent = extentOf(command);
    return extentOf(cover).intersection(extent) == extent;
}

void addStop(cairo_pattern_t* gradient, double offset, Color color) {
    cairo_pattern_add_color_stop_rgba(gradient, offset, color.r / 255.0, color.g / 255.0, color.b / 255.0,
                                      color.a / 255.0);
}

}  // namespace

// The context keeps its own reference to the surface, so the temporary handle may go, but the
// image's pixels must outlive the painter.
FramePainter::FramePainter(Image& image, const Viewport& viewport, DrawingLibrary& drawings,
                           Typesetter& typesetter)
    : viewport_(viewport),
      drawings_(drawings),
      typesetter_(typesetter),
      context_(cairo_create(surfaceOver(image).get())) {}

void FramePainter::paint(const DrawList& frame, const Rect& area) {
    // Clips only ever narrow, and this one is not undone: a second call would paint just where the
    // two areas overlap.
    clipTo(area);
    setColor({0, 0, 0});
    cairo_paint(context_.get());

    for (auto next = frame.begin(); next != frame.end();) {
        const DrawCommand& command = *next++;
        const Rect extent = viewport_.toPixels(extentOf(command)).grown(kRoundingPixels);
        // The margin for rounding may reach past the command's own clip, so that clip is applied
        // again in pixels.
        const Rect visible = extent.intersection(viewport_.toPixels(command.clip)).intersection(area);
        if (visible.empty() || command.box.empty()) continue;
        if (std::any_of(next, frame.end(), [&](const DrawCommand& later) { return hides(later, command); }))
            continue;
        cairo_save(context_.get());
        clipTo(visible);
        guarded(
            [&] { std::visit([&](const auto& shape) { paintShape(shape, command.box); }, command.shape); });
        cairo_restore(context_.get());
    }
}

void FramePainter::paintShape(const DrawPicture& picture, const Rect& box) {
    Rect place;
    std::shared_ptr<cairo_surface_t> raster;
    try {
        place = viewport_.toSteadyPixels(fitted(drawings_.cameraOf(picture.sprite), box));
        if (place.empty() || picture.fill <= 0) return;
        // The fill is left out of the request, so a picture that gradually fills up reuses one
        // cached raster.
        raster = drawings_.raster(picture.sprite, {static_cast<int>(place.w), static_cast<int>(place.h)});
    } catch (const std::runtime_error& error) {
        throw OperationError("picture '" + picture.sprite.file + "': " + error.what());
    }

    cairo_t* context = context_.get();
    if (picture.rotation != 0) {
        const Vec2 centre = place.centre();
        cairo_translate(context, centre.x, centre.y);
        // Rotation is in degrees. Cairo's positive angles turn clockwise on screen, so the minus
        // makes 90 a quarter turn anticlockwise.
        cairo_rotate(context, -picture.rotation / 90 * kQuarterTurn);
        cairo_translate(context, -centre.x, -centre.y);
    }
    // Cuts from the left, in whole pixels: 80 wide at a fill of 0.25 shows 20. Set after the
    // rotation, so the cut turns with the picture.
    if (picture.fill < 1) clipTo({place.x, place.y, std::round(place.w * picture.fill), place.h});
    cairo_set_source_surface(context, raster.get(), place.x, place.y);
    cairo_paint(context);
    if (!picture.dimmed) return;
    setColor(kDimming);
    // The raster's own alpha is the mask, so the transparent parts of the picture are not
    // darkened.
    cairo_mask_surface(context, raster.get(), place.x, place.y);
}

void FramePainter::paintShape(const DrawText& text, const Rect& box) {
    const auto block = typesetter_.set(text.text, text.style, {box.w, box.h});
    if (!text.letters) return paintText(*block, box, text.style.color);

    // Letters of equal alpha share a pass. The whole block is painted once per distinct alpha,
    // clipped to those letters' boxes: three letters at 255 and one at 128 take two passes.
    std::map<std::uint8_t, std::vector<Rect>> boxesByAlpha;
    for (const DrawText::Letter& letter : *text.letters) {
        if (letter.alpha == 0 || letter.box.empty()) continue;
        boxesByAlpha[letter.alpha].push_back(viewport_.toPixels(letter.box.moved({box.x, box.y})));
    }
    cairo_t* context = context_.get();
    for (const auto& [alpha, boxes] : boxesByAlpha) {
        cairo_save(context);
        for (const Rect& pixels : boxes) cairo_rectangle(context, pixels.x, pixels.y, pixels.w, pixels.h);
        cairo_clip(context);
        Color color = text.style.color;
        // Scales the style's own alpha: 204 with a letter at 50 gives 40.
        color.a = color.a * alpha / 255;
        paintText(*block, box, color);
        cairo_restore(context);
    }
}

void FramePainter::paintText(const TextBlock& block, const Rect& box, Color color) {
    // From a whole pixel, so that the letters of a moving text do not jitter against each other.
    const Rect place = viewport_.toPixels(box);
    cairo_translate(context_.get(), place.x, place.y);
    // The block is laid out in canvas units, so scaling comes after the move, which is in pixels.
    cairo_scale(context_.get(), viewport_.scale(), viewport_.scale());
    setColor(color);
    block.paint(context_.get());
}

void FramePainter::paintShape(const DrawBox& shape, const Rect& box) {
    cairo_t* context = context_.get();
    const Rect place = viewport_.toPixels(box);
    const float radius = shape.radius * viewport_.scale();
    if (shape.top == shape.bottom) {
        setColor(shape.top);
    } else {
        const Pattern gradient(cairo_pattern_create_linear(0, place.y, 0, place.bottom()));
        addStop(gradient.get(), 0, shape.top);
        addStop(gradient.get(), 1, shape.bottom);
        cairo_set_source(context, gradient.get());
    }
    traceRounded(place, radius);
    cairo_fill(context);

    if (shape.borderWidth <= 0) return;
    // At least one pixel, or a thin border would round away to nothing in a small window.
    const float width = std::max(1.0f, std::round(shape.borderWidth * viewport_.scale()));
    traceRounded(place, radius);
    // Both outlines go into one path, and the even-odd rule fills only the ring between them,
    // inside the box. The smaller radius keeps the corners concentric. If the border leaves no
    // room within, nothing is added here and it fills the whole box.
    traceRounded(place.grown(-width), radius - width);
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(shape.border);
    cairo_fill(context);
}

void FramePainter::clipTo(const Rect& pixels) {
    cairo_rectangle(context_.get(), pixels.x, pixels.y, pixels.w, pixels.h);
    cairo_clip(context_.get());
}

// Adds an outline to the current path without painting it. The radius is capped at half the
// shorter side: 30 on a 100 by 20 box becomes 10, which makes the ends half circles.
void FramePainter::traceRounded(const Rect& pixels, float radius) {
    if (pixels.empty()) return;
    cairo_t* context = context_.get();
    radius = std::min({radius, pixels.w / 2, pixels.h / 2});
    if (radius <= 0) return cairo_rectangle(context, pixels.x, pixels.y, pixels.w, pixels.h);

    const Rect centres = pixels.grown(-radius);
    // Without a new sub-path, cairo would draw a line to the first arc from the outline already in
    // the path. The straight sides need no calls, as each arc is joined to the one before.
    cairo_new_sub_path(context);
    cairo_arc(context, centres.right(), centres.bottom(), radius, 0, kQuarterTurn);
    cairo_arc(context, centres.x, centres.bottom(), radius, kQuarterTurn, 2 * kQuarterTurn);
    cairo_arc(context, centres.x, centres.y, radius, 2 * kQuarterTurn, 3 * kQuarterTurn);
    cairo_arc(context, centres.right(), centres.y, radius, 3 * kQuarterTurn, 4 * kQuarterTurn);
    cairo_close_path(context);
}

void FramePainter::setColor(Color color) {
    cairo_set_source_rgba(context_.get(), color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

}  // namespace doors
