/*
 * Opens and closes two dialogs by sliding their panels between the shown position and a parking
 * offset, which each dialog sets for itself.
 */
#include "shell/dialogs.h"

#include "framework/room_names.h"
#include "framework/window_slide.h"

namespace doors {

QuitDialog::QuitDialog() {
    constexpr float kParking = 4500;
    field("End1", panel_);
    method("PushYes", [this] { platform().system.quit(); });
    method("PushNo", [this] { slideWindow(*panel_, kParking, window::kAtOnce); });
}

void QuitDialog::onUpdate() {
    if (world().backKeyDown() && platform().system.isAndroid()) {
        slideWindow(*panel_, window::kShown, window::kAtOnce);
    }
}

TitleDialog::TitleDialog() {
    constexpr float kParking = 6500;
    constexpr float kFadeSeconds = 2;
    field("Title1", panel_);
    method("TitleBotton", [this] { slideWindow(*panel_, window::kShown, window::kAtOnce); });
    method("PushNoBot", [this] { slideWindow(*panel_, kParking, window::kAtOnce); });
    for (int room = kFirstRoom; room <= kLastRoom; ++room) {
        // Each room gets a method of its own. The lambda copies the room number, since the loop
        // variable is gone by the time a button calls it.
        method(roomClass("MoveTitleNo", room),
               [this, room] { fader_->LoadLevel(roomName(room, "title"), kFadeSeconds); });
    }
}

}  // namespace doors
