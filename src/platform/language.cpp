/*
 * Turns locale names into the game's languages. A name is cut into lowercase subtags, of which the
 * first picks the language and, for Chinese, the others pick the script. The environment's
 * variables are tried in the order of `kLanguageVariables`.
 */
#include "platform/language.h"

#include <glib.h>

#include <cctype>
#include <cstdlib>

#include "start/user_folders.h"

namespace doors {
namespace {

/// "zh_TW.UTF-8" gives zh and tw.
std::vector<std::string> subtagsOf(std::string_view locale) {
    // Starts with one empty subtag, so that `front()` is valid even for an empty name, which then
    // gives Other.
    std::vector<std::string> subtags(1);
    for (const unsigned char letter : locale.substr(0, locale.find_first_of(".@:"))) {
        if (letter == '_' || letter == '-') {
            subtags.emplace_back();
        } else {
            // `tolower` needs a value in the range of unsigned char, which is why the loop does
            // not use plain char.
            subtags.back() += static_cast<char>(std::tolower(letter));
        }
    }
    return subtags;
}

}  // namespace

Language languageOf(std::string_view locale) {
    const std::vector<std::string> subtags = subtagsOf(locale);
    const auto has = [&](std::string_view subtag) { return std::ranges::count(subtags, subtag) > 0; };
    const std::string& language = subtags.front();

    if (language == "en" || language == "c" || language == "posix") return Language::English;
    if (language == "ja") return Language::Japanese;
    if (language == "ko") return Language::Korean;
    if (language != "zh") return Language::Other;
    // A script outranks a region: "zh-Hans-HK" is simplified, "zh-HK" is traditional, and "zh"
    // alone is simplified.
    const bool traditional = !has("hans") && (has("hant") || has("tw") || has("hk") || has("mo"));
    return traditional ? Language::TraditionalChinese : Language::SimplifiedChinese;
}

Language systemLanguage() {
    for (const char* variable : kLanguageVariables) {
        const char* locale = std::getenv(variable);
        // An empty variable counts as unset; the first other one decides, even if it gives Other.
        if (locale && *locale) return languageOf(locale);
    }
    return Language::English;
}

void replaceUnreadableLanguageVariables() {
    for (const char* variable : kLanguageVariables) {
        const char* locale = std::getenv(variable);
        if (locale && !g_utf8_validate(locale, -1, nullptr)) setenv(variable, "C", 1);
    }
}

}  // namespace doors
