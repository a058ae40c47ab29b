#pragma once

#include "engine/component.h"

namespace doors {

/// Replaces the text on its object by the translation for the system's language, if there is one.
class TextLocalizer : public Component {
public:
    TextLocalizer();

private:
    struct Translation {
        std::string text;
        /// 0 keeps the text's size.
        int fontSize = 0;
    };

    void validate() const override;
    void onStart() override;
    void apply(const Translation& translation);

    Translation japanese_;
    Translation korean_;
    Translation chinese_;
};

}  // namespace doors
