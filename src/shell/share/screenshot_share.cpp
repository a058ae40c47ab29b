/*
 * Captures the picture to a file in the cache folder and passes it to the share sheet with a
 * subject and a link.
 */
#include "shell/share/screenshot_share.h"

#include "framework/settings.h"
#include "framework/window_slide.h"

namespace doors {

void ScreenshotShare::TakeSSAndShare() {
    atEndOfFrame([this] {
        const auto file = platform().system.cacheFolder() / "shared img.png";
        if (!platform().graphics.capture(world().picture(), file)) return notices_->show(Notice::ShareFailed);
        sheet_->open({file, "Share", setting(world(), "links.storePageA")});
    });
}

RoomShare::RoomShare() {
    field("Menuwindow", menu_);
    method("GoShare", [this] { GoShare(); });
    method("SSS", [this] { TakeSSAndShare(); });
}

void RoomShare::GoShare() {
    slideWindow(*menu_, window::kMenuParking, window::kSlide);
    // Capturing at once would catch the menu still sliding; the name is the one bound in the
    // constructor.
    callLater("SSS", 1);
}

TitleShare::TitleShare() {
    method("GoShare", [this] { TakeSSAndShare(); });
}

}  // namespace doors
