#pragma once

#include <pango/pangocairo.h>

#include "engine/platform.h"
#include "platform/lru_cache.h"
#include "platform/owned.h"

namespace doors {

/// A text laid out in a box. The lines break alike at every resolution, only between phrases, and as evenly
/// as the line count allows.
class TextBlock {
public:
    TextBlock(PangoContext* context, Language language, const std::string& families, const std::string& text,
              const TextStyle& style, Vec2 size);

    /// As Graphics::letterBoxes.
    const std::vector<Rect>& letterBoxes();
    /// Paints with the context's source, in canvas units from the top left of the box.
    void paint(cairo_t* context) const;

private:
    void shrinkToFit(float fontSize, Vec2 size);
    /// Wraps the text for a font size, and returns the room that it then takes.
    Vec2 wrap(float fontSize, float width);
    /// Breaks the lines so that they come out as even as the phrases allow, in as many lines as before, and
    /// narrows the layout to the longest; returns that width in Pango units. Wrapping at the least width that
    /// keeps the line count, as `narrowest` does, fills every line but the last, which long phrases can
    /// still leave short.
    int balance();
    /// Narrows the layout to the least width that keeps its line count, and returns that width.
    int narrowest();

    Owned<PangoLayout, g_object_unref> layout_;
    Owned<PangoAttrList, pango_attr_list_unref> phrases_;
    /// Canvas units per pixel of the layout.
    float scale_ = 1;
    float left_ = 0;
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
