#pragma once

#include <pango/pangocairo.h>

#include "engine/platform.h"
#include "platform/lru_cache.h"
#include "platform/owned.h"

namespace doors {

/// A text laid out in a box. The lines break alike at every resolution.
class TextBlock {
public:
    TextBlock(PangoContext* context, const std::string& families, const std::string& text,
              const TextStyle& style, Vec2 size);

    /// As Graphics::letterBoxes.
    const std::vector<Rect>& letterBoxes();
    /// Paints with the context's source, in canvas units from the top left of the box.
    void paint(cairo_t* context) const;

private:
    void shrinkToFit(float fontSize, Vec2 size);
    /// Wraps the text for a font size, and returns the room that it then takes.
    Vec2 wrap(float fontSize, float width);

    Owned<PangoLayout, g_object_unref> layout_;
    /// Canvas units per pixel of the layout.
    float scale_ = 1;
    float top_ = 0;
    std::vector<Rect> letterBoxes_;
};

/// Lays texts out in the Noto fonts, and keeps the recent ones.
class Typesetter {
public:
    explicit Typesetter(Language language);

    /// Loads the fonts that texts in `language` use into the caches that all threads share, so that a
    /// typesetter on another thread later lays its first text out sooner.
    static void loadFonts(Language language);

    std::shared_ptr<TextBlock> set(const std::string& text, const TextStyle& style, Vec2 size);

private:
    PangoContext* context();

    Language language_;
    Owned<PangoContext, g_object_unref> context_;
    LruCache<TextBlock> blocks_;
};

}  // namespace doors
