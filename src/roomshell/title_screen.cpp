#include "roomshell/title_screen.h"

#include "framework/room_names.h"

namespace doors {
namespace {

constexpr float kCoverSeconds = 4;
constexpr float kFadeSeconds = 1;

}  // namespace

TitleScreen::TitleScreen(int room) : room_(room), flags_(*this, flagStoreClass(room)) {
    field("KAKUSI", cover_);
    method("NewScene", [this] { NewScene(); });
    method("LoadScene", [this] { LoadScene(); });
    method("GameSceneback", [this] { GameSceneback(); });
    method("Load", [this] { flags_->load(); });
    method(roomClass("KA", room), [this] { cover_->setActive(false); });
}

void TitleScreen::onStart() {
    hideNetworkNotice();
    callLater(roomClass("KA", room_), kCoverSeconds);
}

void TitleScreen::NewScene() {
    fader_->LoadLevel(roomName(room_, "room1"), kFadeSeconds);
    flags_->ResetFlags();
    destroy();
}

void TitleScreen::LoadScene() {
    flags_->ResetFlags();
    // A room whose save cannot be read now is not entered, so that its save is not written over.
    if (!flags_->load()) return;
    fader_->LoadLevel(roomName(room_, "room1"), kFadeSeconds);
    destroy();
}

void TitleScreen::GameSceneback() {
    fader_->LoadLevel("game", kFadeSeconds);
    destroy();
}

}  // namespace doors
