#include "platform/desktop.h"

#include <future>
#include <optional>

#include "platform/desktop/desktop_system.h"
#include "platform/desktop/main_loop.h"
#include "platform/drawing/typesetter.h"
#include "platform/folders.h"
#include "platform/language.h"
#include "platform/sqlite_preferences.h"

namespace doors {

void runOnDesktop(const std::function<void(World&)>& begin) {
    const std::filesystem::path assets = assetsFolder();
    const Language language = systemLanguage();
    // Opening the window takes the longest part of starting, and everything else happens meanwhile.
    const auto fonts = std::async(std::launch::async, [language] { Typesetter::loadFonts(language); });
    Compositor compositor(assets, language);
    std::promise<const Window*> opened;
    DesktopSystem system(opened.get_future().share(), language);
    MixerAudio audio(assets);
    SqlitePreferences preferences(userDataFolder());
    World world({assets, system, compositor, audio, preferences});

    // Until the window is open, the world and the compositor belong to this thread alone.
    std::promise<PixelSize> sized;
    std::future<void> settingUp = std::async(std::launch::async, [&, size = sized.get_future()]() mutable {
        begin(world);
        const DrawList& frame = world.picture();
        compositor.layOut(frame);
        compositor.setScreenSize(size.get());
        compositor.warmUp(frame);
    });
    std::optional<Window> window;
    bool sizeChosen = false;
    try {
        window.emplace(compositor, [&](PixelSize size) {
            sized.set_value(size);
            sizeChosen = true;
        });
    } catch (...) {
        // Lets the other thread end before the world does.
        if (!sizeChosen) sized.set_exception(std::current_exception());
        opened.set_exception(std::current_exception());
        throw;
    }
    opened.set_value(&*window);
    settingUp.get();
    MainLoop(world, *window, audio).run();
}

}  // namespace doors
