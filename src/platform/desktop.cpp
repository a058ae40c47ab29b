/*
 * Builds the desktop services, hands them to a new world and runs it until the main loop ends.
 * Services are declared before whatever refers to them, so they are destroyed after it.
 */
#include "platform/desktop.h"

#include <future>

#include "platform/desktop/desktop_system.h"
#include "platform/desktop/main_loop.h"
#include "platform/drawing/typesetter.h"
#include "platform/folders.h"
#include "platform/language.h"
#include "platform/sqlite_preferences.h"

namespace doors {

void runOnDesktop(SDL_Window* window, const std::filesystem::path& firstPicture,
                  const std::function<void(World&)>& begin) {
    replaceUnreadableLanguageVariables();
    const std::filesystem::path assets = assetsFolder();
    // The future needs a name: a discarded one would wait for the fonts right here. At the end of
    // the function its destructor waits for the loading to finish.
    const Language language = systemLanguage();
    // The fonts are loaded while the first scene is set up.
    const auto fonts = std::async(std::launch::async, [language] { Typesetter::loadFonts(language); });
    Compositor compositor(assets, language);
    Window shown(compositor, window, firstPicture);
    DesktopSystem system(shown, language);
    MixerAudio audio(assets);
    SqlitePreferences preferences(userDataFolder(), [&shown] { shown.keepAnswering(); });

    World world({assets, system, compositor, audio, preferences});
    begin(world);
    MainLoop(world, shown, audio).run();
}

}  // namespace doors
