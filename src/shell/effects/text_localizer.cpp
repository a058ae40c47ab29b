/*
 * Swaps the text of its object once, at start, for the Korean, traditional Chinese or Japanese one
 * held in its fields. The object must have a Text, which validate checks and apply relies on.
 */
#include "shell/effects/text_localizer.h"

#include "engine/widgets/text.h"

namespace doors {

TextLocalizer::TextLocalizer() {
    field("JapaneseText", japanese_.text);
    field("JapaneseFontSize", japanese_.fontSize);
    field("koreanText", korean_.text);
    field("koreanFontSize", korean_.fontSize);
    field("ChineseText", chinese_.text);
    field("ChineseFontSize", chinese_.fontSize);
}

void TextLocalizer::validate() const {
    if (!object().find<Text>()) throw std::invalid_argument("its object has no Text");
}

void TextLocalizer::onStart() {
    const Language language = platform().system.language();
    // Any other language matches none of these tests and leaves both the text and its size alone.
    if (language == Language::Korean) apply(korean_);
    if (language == Language::TraditionalChinese) apply(chinese_);
    if (language == Language::Japanese) apply(japanese_);
}

void TextLocalizer::apply(const Translation& translation) {
    const Ref<Text> text = object().find<Text>();
    text->setText(translation.text);
    if (translation.fontSize != 0) text->setFontSize(static_cast<float>(translation.fontSize));
}

}  // namespace doors
