/*
 * Reads values out of settings.yaml by dotted path and opens the links stored there, turning data
 * errors into operation errors.
 */
#include "framework/settings.h"

#include <ranges>

namespace doors {

std::string setting(World& world, const std::string& path) {
    try {
        Data value = world.scenes().file("settings.yaml");
        // Each part goes one level down: "ads.topBanner" looks up ads in the file, then topBanner
        // inside that value.
        for (const auto part : std::views::split(path, '.')) {
            const std::string key(part.begin(), part.end());
            if (!value.has(key)) value.fail("the setting '" + path + "' is missing");
            value = value[key];
        }
        return value ? value.text() : "";
    } catch (const KnownDataError&) {
        // The message is not passed on, because an error of this type counts as logged already.
        throw OperationError::alreadyLogged();
    } catch (const DataError& error) {
        throw OperationError(error.what());
    }
}

void openLink(World& world, const std::string& name) {
    world.platform().system.openLink(setting(world, "links." + name));
}

void openPrivacyPage(World& world) {
    const bool japanese = world.platform().system.language() == Language::Japanese;
    // openLink adds the prefix, so this reads links.privacyJapanese or links.privacyEnglish.
    openLink(world, japanese ? "privacyJapanese" : "privacyEnglish");
}

}  // namespace doors
