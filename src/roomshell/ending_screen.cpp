/*
 * Ties the ending scenes' button names to links and scene changes, and on start plays or stops the
 * music by the room's music-off flag, which it reads but does not change.
 */
#include "roomshell/ending_screen.h"

#include "framework/room_names.h"

namespace doors {
namespace {

constexpr float kLeaveSeconds = 3;
constexpr float kRetrySeconds = 1;

}  // namespace

EndingScreen::EndingScreen(const RoomTraits& traits)
    : musicOffFlag_(traits.musicOffFlag), flags_(*this, flagStoreClass(traits.room)) {
    // The handlers capture this copy, so they hold no reference to the caller's traits after
    // construction.
    const int room = traits.room;
    field("EndBGM", music_);
    linkMethod("OnFollow", "socialPage");
    linkMethod("OnReview", traits.storePage);
    linkMethod("GamesApp", "developerPage");
    method("OnTitle", [this, room] { fader_->LoadLevel(roomName(room, "title"), kLeaveSeconds); });
    method("OnGameSelect", [this] { fader_->LoadLevel("game", kLeaveSeconds); });
    if (traits.canRetry) {
        method("RetryGame", [this, room] { fader_->LoadLevel(roomName(room, "room1"), kRetrySeconds); });
    }
}

void EndingScreen::onStart() {
    flags_->get(musicOffFlag_) ? music_->stop() : music_->play();
}

}  // namespace doors
