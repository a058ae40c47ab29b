/*
 * Reveals a text character by character through two mesh effects on the same object: one limits
 * how many letters are drawn, the other sets the alpha of the newest. Enabling attaches both, each
 * update moves a letter index and a fade clock on, and disabling turns both effects off.
 */
#include "shell/effects/text_fader.h"

#include "engine/world.h"

namespace doors {
namespace {

/// The first byte of each character of a UTF-8 text: enough to count them and to tell the spaces.
std::string leadBytes(std::string text) {
    // UTF-8 continuation bytes look like 10xxxxxx. Without them "é!" shrinks from three bytes to
    // two, so an index counts characters.
    std::erase_if(text, [](unsigned char byte) { return (byte & 0xC0) == 0x80; });
    return text;
}

}  // namespace

TextFader::TextFader() {
    field("IgnoreWhiteSpaces", ignoreWhiteSpaces_);
    field("StartOnEnable", startOnEnable_);
    field("CharFadeDuration", charFadeDuration_);
    method("PerformAnimation", [this] { PerformAnimation(); });
}

void TextFader::validate() const {
    if (!object().find<Text>()) throw std::invalid_argument("its object has no Text");
}

void TextFader::PerformAnimation() {
    currentLetterIndex_ = 0;
    currentCharFadeTime_ = 0;
}

void TextFader::onEnable() {
    if (!limiter_) limiter_ = &dynamic_cast<CharLimiter&>(object().add("CharLimiter"));
    if (!fader_) fader_ = &dynamic_cast<CharFader&>(object().add("CharFader"));
    limiter_->setEnabled(true);
    fader_->setEnabled(true);
    text_ = object().find<Text>();
    if (startOnEnable_) PerformAnimation();
}

void TextFader::onDisable() {
    if (limiter_) limiter_->setEnabled(false);
    if (fader_) fader_->setEnabled(false);
}

void TextFader::onUpdate() {
    const std::string letters = leadBytes(text_->text());
    const auto length = std::ssize(letters);
    if (ignoreWhiteSpaces_) {
        while (currentLetterIndex_ < length && letters[currentLetterIndex_] == ' ') ++currentLetterIndex_;
        if (currentLetterIndex_ >= length) return;
    }

    // The index starts at 0 and the limit is a count: index 4 draws five letters.
    limiter_->setNumberOfLetters(currentLetterIndex_ + 1);
    currentCharFadeTime_ += world().schedule().frameTime();
    if (currentCharFadeTime_ < charFadeDuration_) {
        // Halfway through the fade, 0.5 * 255 is cut to alpha 127. A duration of 0 skips this
        // branch, and so the division.
        const float ratio = currentCharFadeTime_ / charFadeDuration_;
        return fader_->SetCharAlpha(currentLetterIndex_, static_cast<std::uint8_t>(ratio * 255));
    }
    fader_->SetCharAlpha(currentLetterIndex_, 255);
    // Time beyond the duration is dropped, so one update finishes at most one letter.
    currentCharFadeTime_ = 0;
    if (++currentLetterIndex_ >= length) setEnabled(false);
}

}  // namespace doors
