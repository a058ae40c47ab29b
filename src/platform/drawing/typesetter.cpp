#include "platform/drawing/typesetter.h"

#include <cstring>
#include <limits>
#include <sstream>
#include <string_view>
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

bool isIdeographic(Language language) {
    return language == Language::Japanese || language == Language::TraditionalChinese ||
           language == Language::SimplifiedChinese;
}

/// Han, kana, and the punctuation and full-width forms that go with them.
bool isCjk(gunichar code) {
    return (code >= 0x3000 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF) || code >= 0x20000 ||
           code == 0x2026;
}

/// In Japanese and Chinese texts, a space between two such letters marks the end of a phrase. It becomes a
/// zero-width space, which is not drawn but lets the line break there. Each letter stays one letter.
std::string markPhraseEnds(const std::string& text) {
    std::string marked;
    gunichar before = 0;
    for (const char* letter = text.c_str(); *letter; letter = g_utf8_next_char(letter)) {
        const gunichar code = g_utf8_get_char(letter);
        const char* next = g_utf8_next_char(letter);
        if (code == ' ' && isCjk(before) && isCjk(g_utf8_get_char(next))) {
            marked += "\u200B";
        } else {
            marked.append(letter, next);
        }
        before = code;
    }
    return marked;
}

bool isOneOf(gunichar code, std::u32string_view letters) {
    return letters.find(static_cast<char32_t>(code)) != std::u32string_view::npos;
}

bool endsPhrase(gunichar code) {
    return g_unichar_isspace(code) || code == 0x200B ||
           isOneOf(code, U"、。，．！？；：」』）】〉》〕…—,.!?;:)");
}

bool opensPhrase(gunichar code) {
    return isOneOf(code, U"「『（【〈《〔(");
}

/// Lines break only between phrases: at spaces, after punctuation and before an opening bracket. Pango would
/// also break inside a word at a hyphen, between any two syllables of Korean, and between any two letters of
/// Japanese or Chinese, splitting words, names and numbers.
Owned<PangoAttrList, pango_attr_list_unref> phrasesOf(const char* text) {
    Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    const auto keepWhole = [&](const char* start, const char* end) {
        if (g_utf8_next_char(start) >= end) return;
        PangoAttribute* unbroken = pango_attr_allow_breaks_new(false);
        unbroken->start_index = start - text;
        unbroken->end_index = end - text;
        pango_attr_list_insert(attributes.get(), unbroken);
    };
    const char* phrase = text;
    gunichar before = 0;
    for (const char* letter = text; *letter; letter = g_utf8_next_char(letter)) {
        const gunichar code = g_utf8_get_char(letter);
        if (before != 0 && (endsPhrase(before) || g_unichar_isspace(code) || opensPhrase(code))) {
            keepWhole(phrase, letter);
            phrase = letter;
        }
        before = code;
    }
    keepWhole(phrase, text + std::strlen(text));
    return attributes;
}

}  // namespace

TextBlock::TextBlock(PangoContext* context, Language language, const std::string& families,
                     const std::string& text, const TextStyle& style, Vec2 size)
    : layout_(pango_layout_new(context)) {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), families.c_str());
    pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), kLayoutFontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout_.get(), font.get());
    pango_layout_set_alignment(layout_.get(), alignmentOf(style.align));
    const Owned<gchar, g_free> valid(g_utf8_make_valid(text.data(), text.size()));
    pango_layout_set_text(layout_.get(),
                          isIdeographic(language) ? markPhraseEnds(valid.get()).c_str() : valid.get(), -1);
    phrases_ = phrasesOf(pango_layout_get_text(layout_.get()));

    shrinkToFit(std::max(style.size, kSmallestFontSize), size);
    const float narrowedBy = size.x - balance() * scale_ / PANGO_SCALE;
    if (style.align == Align::Centre) left_ = narrowedBy / 2;
    if (style.align == Align::Right) left_ = narrowedBy;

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
        pango_layout_set_attributes(layout_.get(), wholeWords ? phrases_.get() : nullptr);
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

int TextBlock::narrowest() {
    PangoLayout* layout = layout_.get();
    const int lines = pango_layout_get_line_count(layout);
    const auto keepsLines = [&](int width) {
        pango_layout_set_width(layout, width);
        PangoRectangle taken;
        pango_layout_get_extents(layout, nullptr, &taken);
        return pango_layout_get_line_count(layout) == lines && taken.width <= width;
    };
    int fits = pango_layout_get_width(layout);
    if (lines < 2) return fits;
    // A line count falls as the width grows, so halving finds the least width that keeps it.
    int tooNarrow = 0;
    while (fits - tooNarrow > PANGO_SCALE) {
        const int middle = tooNarrow + (fits - tooNarrow) / 2;
        (keepsLines(middle) ? fits : tooNarrow) = middle;
    }
    pango_layout_set_width(layout, fits);
    return fits;
}

int TextBlock::balance() {
    PangoLayout* layout = layout_.get();
    const int width = pango_layout_get_width(layout);
    const int lineCount = pango_layout_get_line_count(layout);
    if (lineCount < 2 || pango_layout_get_wrap(layout) != PANGO_WRAP_WORD) return narrowest();

    const char* text = pango_layout_get_text(layout);
    std::vector<int> bytes;  // of each letter, and of the end
    for (const char* letter = text; *letter; letter = g_utf8_next_char(letter))
        bytes.push_back(letter - text);
    bytes.push_back(static_cast<int>(std::strlen(text)));
    const int letters = static_cast<int>(bytes.size()) - 1;

    // How many lines each paragraph takes at the full width.
    std::vector<int> linesOfParagraph;
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        const auto* each = static_cast<PangoLayoutLine*>(line->data);
        if (each->is_paragraph_start || linesOfParagraph.empty()) linesOfParagraph.push_back(0);
        ++linesOfParagraph.back();
    }
    int attributeCount = 0;
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout, &attributeCount);
    const std::vector<bool> breaks = [&] {
        std::vector<bool> at(letters + 1, false);
        for (int i = 1; i < letters && i < attributeCount; ++i) at[i] = attributes[i].is_line_break;
        return at;
    }();

    // Where each letter starts and ends when no line wraps.
    pango_layout_set_width(layout, -1);
    std::vector<int> starts(letters), ends(letters);
    std::vector<bool> blank(letters);
    for (int i = 0; i < letters; ++i) {
        PangoRectangle box;
        pango_layout_index_to_pos(layout, bytes[i], &box);
        starts[i] = std::min(box.x, box.x + box.width);
        ends[i] = std::max(box.x, box.x + box.width);
        const gunichar code = g_utf8_get_char(text + bytes[i]);
        blank[i] = g_unichar_isspace(code) || code == 0x200B;
    }
    const auto lengthOf = [&](int first, int end) {
        while (end > first && blank[end - 1]) --end;
        return end > first ? ends[end - 1] - starts[first] : 0;
    };

    // For each paragraph, the breaks that make its lines most alike: the least sum of their squared lengths.
    std::vector<std::pair<int, int>> chosen;  // lines, as ranges of letters
    int paragraph = 0;
    for (int first = 0; first <= letters && paragraph < std::ssize(linesOfParagraph); ++paragraph) {
        int end = first;
        while (end < letters && g_utf8_get_char(text + bytes[end]) != '\n') ++end;
        std::vector<int> places = {first};
        for (int i = first + 1; i < end; ++i) {
            if (breaks[i]) places.push_back(i);
        }
        places.push_back(end);
        const int wanted = linesOfParagraph[paragraph];
        const auto count = std::ssize(places);
        constexpr double kNever = std::numeric_limits<double>::infinity();
        // cost[k][j]: the best k lines that end at places[j]; from[k][j]: where the last of them starts.
        std::vector<std::vector<double>> cost(wanted + 1, std::vector<double>(count, kNever));
        std::vector<std::vector<int>> from(wanted + 1, std::vector<int>(count, -1));
        cost[0][0] = 0;
        for (int k = 1; k <= wanted; ++k) {
            for (int j = 1; j < count; ++j) {
                for (int i = 0; i < j; ++i) {
                    if (cost[k - 1][i] == kNever) continue;
                    const double length = lengthOf(places[i], places[j]);
                    if (length > width) continue;
                    const double tried = cost[k - 1][i] + length * length;
                    if (tried < cost[k][j]) {
                        cost[k][j] = tried;
                        from[k][j] = i;
                    }
                }
            }
        }
        if (cost[wanted][count - 1] == kNever) {
            pango_layout_set_width(layout, width);
            return narrowest();
        }
        std::vector<std::pair<int, int>> lines;
        for (int k = wanted, j = static_cast<int>(count) - 1; k > 0; j = from[k--][j]) {
            lines.emplace_back(places[from[k][j]], places[j]);
        }
        chosen.insert(chosen.end(), lines.rbegin(), lines.rend());
        first = end + 1;
    }

    // Only the chosen breaks are left, and at the width of the longest line a wrap takes each of them: two
    // lines that fitted together would have wrapped into fewer lines at the full width. A break that follows
    // a space outlives the attributes, so every other space becomes one that does not break, of one letter
    // still.
    std::vector<bool> lineStarts(letters + 1, false);
    int longest = 0;
    for (const auto& [first, end] : chosen) {
        lineStarts[first] = true;
        longest = std::max(longest, lengthOf(first, end));
    }
    const std::string before = text;
    std::string kept;
    std::vector<int> keptBytes;
    for (int i = 0; i < letters; ++i) {
        keptBytes.push_back(static_cast<int>(kept.size()));
        const gunichar code = g_utf8_get_char(before.c_str() + bytes[i]);
        if (code == ' ' && !lineStarts[i + 1]) {
            kept += "\u00A0";
        } else if (code == 0x200B && !lineStarts[i + 1]) {
            kept += "\u2060";
        } else {
            kept.append(before, bytes[i], bytes[i + 1] - bytes[i]);
        }
    }
    keptBytes.push_back(static_cast<int>(kept.size()));
    const Owned<PangoAttrList, pango_attr_list_unref> only(pango_attr_list_new());
    for (const auto& [first, end] : chosen) {
        PangoAttribute* unbroken = pango_attr_allow_breaks_new(false);
        unbroken->start_index = keptBytes[first];
        unbroken->end_index = keptBytes[end];
        pango_attr_list_insert(only.get(), unbroken);
    }
    const int narrowed = std::min(width, longest + PANGO_SCALE);
    pango_layout_set_text(layout, kept.c_str(), -1);
    pango_layout_set_attributes(layout, only.get());
    pango_layout_set_width(layout, narrowed);
    PangoRectangle taken;
    pango_layout_get_extents(layout, nullptr, &taken);
    if (pango_layout_get_line_count(layout) == lineCount && taken.width <= narrowed) return narrowed;
    pango_layout_set_text(layout, before.c_str(), -1);
    pango_layout_set_attributes(layout, phrases_.get());
    pango_layout_set_width(layout, width);
    return narrowest();
}

const std::vector<Rect>& TextBlock::letterBoxes() {
    if (!letterBoxes_.empty()) return letterBoxes_;
    const float unit = scale_ / PANGO_SCALE;
    const char* text = pango_layout_get_text(layout_.get());
    for (const char* letter = text; *letter; letter = g_utf8_next_char(letter)) {
        PangoRectangle box;
        pango_layout_index_to_pos(layout_.get(), letter - text, &box);
        letterBoxes_.push_back(
            {left_ + box.x * unit, top_ + box.y * unit, box.width * unit, box.height * unit});
    }
    return letterBoxes_;
}

void TextBlock::paint(cairo_t* context) const {
    cairo_save(context);
    cairo_translate(context, left_, top_);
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
    auto block = std::make_shared<TextBlock>(context(), language_, families, text, style, size);
    blocks_.insert(key.str(), block, 1);
    return block;
}

}  // namespace doors
