#include "platform/drawing/typesetter.h"

#include <sstream>
#include <utility>

namespace doors {
namespace {

/// Every text is laid out at this size and scaled, so that each font is looked up and loaded only once.
constexpr float kLayoutFontSize = 64;
constexpr float kSmallestFontSize = 4;
constexpr float kShrinkStep = 0.96f;
/// A text shrinks to this share of its size before a word that is too long is broken.
constexpr float kWholeWordsDownTo = 0.6f;
constexpr std::size_t kBlocksKept = 128;

struct Script {
    const char* languageTag;
    const char* fontRegion;
    /// Some letters that need the fonts which the language's texts use.
    const char* sample;
};

Script scriptOf(Language language) {
    switch (language) {
        case Language::Japanese:
            return {"ja", "JP", "Doors 扉"};
        case Language::Korean:
            return {"ko", "KR", "Doors 문"};
        case Language::TraditionalChinese:
            return {"zh-tw", "TC", "Doors 門"};
        case Language::SimplifiedChinese:
            return {"zh-cn", "SC", "Doors 门"};
        default:
            return {"en", "JP", "Doors"};
    }
}

PangoAlignment alignmentOf(Align align) {
    if (align == Align::Centre) return PANGO_ALIGN_CENTER;
    return align == Align::Left ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

/// Korean lines break at spaces. Pango would break them between any two syllables.
void keepKoreanWordsWhole(PangoLayout* layout) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    const char* text = pango_layout_get_text(layout);
    const char* word = text;
    bool korean = false;
    for (const char* letter = text;; letter = g_utf8_next_char(letter)) {
        const gunichar code = g_utf8_get_char(letter);
        korean = korean || g_unichar_get_script(code) == G_UNICODE_SCRIPT_HANGUL;
        if (code != 0 && !g_unichar_isspace(code)) continue;
        if (std::exchange(korean, false)) {
            PangoAttribute* unbroken = pango_attr_allow_breaks_new(false);
            unbroken->start_index = word - text;
            unbroken->end_index = letter - text;
            pango_attr_list_insert(attributes.get(), unbroken);
        }
        if (code == 0) break;
        word = g_utf8_next_char(letter);
    }
    pango_layout_set_attributes(layout, attributes.get());
}

}  // namespace

TextBlock::TextBlock(PangoContext* context, const std::string& families, const std::string& text,
                     const TextStyle& style, Vec2 size)
    : layout_(pango_layout_new(context)) {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), families.c_str());
    pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), kLayoutFontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout_.get(), font.get());
    pango_layout_set_alignment(layout_.get(), alignmentOf(style.align));
    const Owned<gchar, g_free> valid(g_utf8_make_valid(text.data(), text.size()));
    pango_layout_set_text(layout_.get(), valid.get(), -1);
    keepKoreanWordsWhole(layout_.get());

    shrinkToFit(std::max(style.size, kSmallestFontSize), size);

    int height = 0;
    pango_layout_get_size(layout_.get(), nullptr, &height);
    const float spare = size.y - height * scale_ / PANGO_SCALE;
    if (style.verticalAlign == VerticalAlign::Middle) top_ = spare / 2;
    if (style.verticalAlign == VerticalAlign::Bottom) top_ = spare;
}

void TextBlock::shrinkToFit(float fontSize, Vec2 size) {
    for (float tried = fontSize; tried >= kSmallestFontSize; tried *= kShrinkStep) {
        const bool wholeWords = tried > fontSize * kWholeWordsDownTo;
        pango_layout_set_wrap(layout_.get(), wholeWords ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
        const Vec2 taken = wrap(tried, size.x);
        if (taken.x <= size.x && taken.y <= size.y) return;
    }
}

Vec2 TextBlock::wrap(float fontSize, float width) {
    scale_ = fontSize / kLayoutFontSize;
    pango_layout_set_width(layout_.get(), static_cast<int>(width / scale_ * PANGO_SCALE));
    PangoRectangle taken;
    pango_layout_get_extents(layout_.get(), nullptr, &taken);
    return Vec2{static_cast<float>(taken.width), static_cast<float>(taken.height)} * (scale_ / PANGO_SCALE);
}

const std::vector<Rect>& TextBlock::letterBoxes() {
    if (!letterBoxes_.empty()) return letterBoxes_;
    const float unit = scale_ / PANGO_SCALE;
    const char* text = pango_layout_get_text(layout_.get());
    for (const char* letter = text; *letter; letter = g_utf8_next_char(letter)) {
        PangoRectangle box;
        pango_layout_index_to_pos(layout_.get(), letter - text, &box);
        letterBoxes_.push_back({box.x * unit, top_ + box.y * unit, box.width * unit, box.height * unit});
    }
    return letterBoxes_;
}

void TextBlock::paint(cairo_t* context) const {
    cairo_save(context);
    cairo_translate(context, 0, top_);
    cairo_scale(context, scale_, scale_);
    cairo_move_to(context, 0, 0);
    pango_cairo_show_layout(context, layout_.get());
    cairo_new_path(context);
    cairo_restore(context);
}

Typesetter::Typesetter(Language language) : language_(language), blocks_(kBlocksKept) {}

void Typesetter::loadFonts(Language language) {
    // Pango gives each thread a font map of its own, and this one goes with the thread.
    Typesetter typesetter(language);
    for (const bool serif : {false, true}) {
        typesetter.set(scriptOf(language).sample, {.bold = serif, .serif = serif},
                       {kLayoutFontSize, kLayoutFontSize});
    }
}

// Made on first use: many headless runs never lay a text out, and need not load the fonts.
PangoContext* Typesetter::context() {
    if (context_) return context_.get();
    context_.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    pango_context_set_language(context_.get(), pango_language_from_string(scriptOf(language_).languageTag));
    pango_context_set_round_glyph_positions(context_.get(), false);

    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options.get());
    return context_.get();
}

std::shared_ptr<TextBlock> Typesetter::set(const std::string& text, const TextStyle& style, Vec2 size) {
    std::ostringstream key;
    key << size.x << ' ' << size.y << ' ' << style.size << ' ' << static_cast<int>(style.align)
        << static_cast<int>(style.verticalAlign) << style.bold << style.serif << text;
    if (auto known = blocks_.find(key.str())) return known;

    const std::string family = style.serif ? "Noto Serif" : "Noto Sans";
    const std::string families = family + "," + family + " CJK " + scriptOf(language_).fontRegion;
    auto block = std::make_shared<TextBlock>(context(), families, text, style, size);
    blocks_.insert(key.str(), block, 1);
    return block;
}

}  // namespace doors
