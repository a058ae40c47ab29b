#include "platform/desktop.h"

#include "platform/desktop/desktop_system.h"
#include "platform/desktop/main_loop.h"
#include "platform/folders.h"
#include "platform/language.h"
#include "platform/sqlite_preferences.h"

namespace doors {

void runOnDesktop(const std::function<void(World&)>& begin) {
    const std::filesystem::path assets = assetsFolder();
    const Language language = systemLanguage();
    Compositor compositor(assets, language);
    Window window(compositor);
    DesktopSystem system(window, language);
    MixerAudio audio(assets);
    SqlitePreferences preferences(userDataFolder());

    World world({assets, system, compositor, audio, preferences});
    begin(world);
    MainLoop(world, window, audio).run();
}

}  // namespace doors
