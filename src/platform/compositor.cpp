/*
 * Turns draw lists into pixels, either for a whole image or only where two frames differ. Both
 * ways end in paint(), which lends the painter the drawings and the typesetter kept in Resources.
 * Questions about drawings and text go to those same two objects, so their answers come from what
 * painting uses.
 */
#include "platform/compositor.h"

#include "platform/drawing/damage.h"
#include "platform/drawing/frame_painter.h"

namespace doors {

struct Compositor::Resources {
    Resources(std::filesystem::path assets, Language language, PixelSize screen)
        : drawings(std::move(assets), screen), typesetter(language) {}

    DrawingLibrary drawings;
    Typesetter typesetter;
};

Compositor::Compositor(std::filesystem::path assets, Language language, PixelSize screen)
    : resources_(std::make_unique<Resources>(std::move(assets), language, screen)), screen_(screen) {}

// Defined here because the unique_ptr can delete Resources only where that type is complete.
Compositor::~Compositor() = default;

void Compositor::setScreenSize(PixelSize size) {
    if (size != screen_) resources_->drawings.fitRastersTo(size);
    screen_ = size;
}

void Compositor::draw(const DrawList& frame, Image& image, const Rect& canvas) {
    // Clears the pixels outside the canvas too, so bars beside it stay black.
    std::ranges::fill(image.pixels, 0);
    const Viewport viewport(image.size, canvas);
    paint(frame, image, viewport, viewport.toPixels(canvas));
}

Rect Compositor::redraw(const DrawList& shown, const DrawList& frame, Image& image) {
    const Rect damage = damageBetween(shown, frame);
    if (damage.empty()) return {};
    const Viewport viewport(image.size);
    // The margin is added before the cut, so it can never reach past the canvas.
    const Rect area =
        viewport.toPixels(damage).grown(kRoundingPixels).intersection(viewport.toPixels(kCanvas));
    // Damage that lies wholly off the canvas leaves nothing to paint.
    if (area.empty()) return {};
    paint(frame, image, viewport, area);
    return area;
}

void Compositor::paint(const DrawList& frame, Image& image, const Viewport& viewport, const Rect& area) {
    // The painter is a temporary and is gone at the end of this statement, before the drawings
    // give anything back.
    FramePainter(image, viewport, resources_->drawings, resources_->typesetter).paint(frame, area);
    resources_->drawings.giveBackAfterPainting();
}

void Compositor::forgetRasters() {
    resources_->drawings.forgetRasters();
}

std::shared_ptr<const DrawingInfo> Compositor::inspect(const std::string& file) {
    return resources_->drawings.open(file)->info();
}

Rect Compositor::elementBox(const std::string& file, const std::string& id) {
    return resources_->drawings.open(file)->elementBox(id);
}

void Compositor::forgetAll() {
    resources_->drawings.forgetAll();
}

void Compositor::prepare(const std::vector<std::string>& files) {
    resources_->drawings.prepare(files);
}

std::vector<Rect> Compositor::letterBoxes(const std::string& text, const TextStyle& style, Vec2 size) {
    return resources_->typesetter.set(text, style, size)->letterBoxes();
}

bool Compositor::capture(const DrawList& frame, const std::filesystem::path& file) {
    Image image(screen_);
    draw(frame, image);
    return image.writePng(file);
}

}  // namespace doors
