#pragma once

#include <string>

#include "engine/world.h"

namespace doors {

/// A value of assets/settings.yaml by its dotted path, such as "ads.topBanner". It may be blank.
/// A key that is missing ends the running operation.
std::string setting(World& world, const std::string& path);

/// Opens the address that is set under "links.<name>" in the browser.
void openLink(World& world, const std::string& name);

/// Opens the privacy page in Japanese on a Japanese system, and in English on any other.
void openPrivacyPage(World& world);

}  // namespace doors
