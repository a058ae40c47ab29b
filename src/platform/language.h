#pragma once

#include <string_view>

#include "engine/platform.h"

namespace doors {

/// From a locale name or language tag, such as "ja_JP.UTF-8" or "zh-Hant".
Language languageOf(std::string_view locale);

/// The language that the user's environment asks messages to be in.
Language systemLanguage();

/// Sets each language variable that is not UTF-8 to "C", which is English, as the drawing library stops the
/// program on such a value. Call it before other threads start: it changes the environment.
void replaceUnreadableLanguageVariables();

}  // namespace doors
