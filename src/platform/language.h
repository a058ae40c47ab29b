#pragma once

#include <string_view>

#include "engine/platform.h"

namespace doors {

/// From a locale name or language tag, such as "ja_JP.UTF-8" or "zh-Hant".
Language languageOf(std::string_view locale);

/// The language that the user's environment asks messages to be in.
Language systemLanguage();

}  // namespace doors
