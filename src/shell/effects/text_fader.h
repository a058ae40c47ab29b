#pragma once

#include "shell/effects/letter_effects.h"

namespace doors {

/// Fades the text on its object in letter by letter, then disables itself.
class TextFader : public Component {
public:
    TextFader();

private:
    void validate() const override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void PerformAnimation();

    bool ignoreWhiteSpaces_ = true;
    bool startOnEnable_ = true;
    float charFadeDuration_ = 0.1f;
    Ref<CharLimiter> limiter_;
    Ref<CharFader> fader_;
    Ref<Text> text_;
    int currentLetterIndex_ = 0;
    float currentCharFadeTime_ = 0;
};

}  // namespace doors
