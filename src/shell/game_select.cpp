/*
 * Runs the room menu and the buttons of a final ending screen. One table ties rooms to ranges of
 * global flags: the constructor walks it to bind fields and button methods by name, and onStart
 * walks it to show marks, stars and the all-clear panel. The menu's scene changes go through
 * leaveFor, which drops presses that come too soon.
 */
#include "shell/game_select.h"

#include "framework/room_names.h"
#include "framework/settings.h"

namespace doors {
namespace {

/// The global flags that are a room's clear marks.
struct ClearFlags {
    int room;
    int first;
    int last;

    // Both ends belong to the range: room 24 has flags 21 to 23, so 3.
    int count() const { return last - first + 1; }
};

// The ranges run from 11 to 36 without overlap; a shared flag would count for two rooms.
constexpr ClearFlags kClearFlags[] = {
    {16, 11, 11}, {17, 12, 12}, {18, 13, 13}, {19, 14, 14}, {20, 15, 15},
    {21, 16, 17}, {22, 18, 19}, {23, 20, 20}, {24, 21, 23}, {25, 24, 25},
    {26, 26, 28}, {27, 29, 30}, {28, 31, 32}, {29, 33, 34}, {30, 35, 36},
};

constexpr float kCoverSeconds = 3;
constexpr float kFadeSeconds = 2;
constexpr double kDebounceSeconds = 2;

}  // namespace

GameSelect::GameSelect() {
    field("END", allClearPanel_);
    for (const ClearFlags& flags : kClearFlags) {
        const int room = flags.room;
        if (flags.count() == 1) {
            field(roomClass("CLEAR", room), marks_[room].mark);
        } else {
            // Only these rooms bind a star; onStart tests for it before use.
            field(roomClass("CLEAR", room) + "MOJI", marks_[room].mark);
            field(roomClass("CLEAR", room) + "STAR", marks_[room].star);
        }
        method(roomClass("GameNo", room), [this, room] { leaveFor(roomName(room, "title")); });
    }
    field("KAKUSI", cover_);
    method("AllEND", [this] { leaveFor("allending"); });
    method("ENDclose", [this] { allClearPanel_->setActive(false); });
    method("PrivacyPolicyPUSH", [this] { openPrivacyPage(world()); });
    linkMethod("RAKUTEN", "shop");
    method("KA", [this] { cover_->setActive(false); });
}

void GameSelect::onStart() {
    bool allClear = true;
    for (const ClearFlags& flags : kClearFlags) {
        const RoomMarks& marks = marks_[flags.room];
        const int reached = countSet(flags.first, flags.last);
        if (reached > 0) marks.mark->setActive(true);
        // Room 24 with two of its three flags set shows its mark but no star, and keeps the
        // all-clear panel from opening.
        if (reached < flags.count()) {
            allClear = false;
        } else if (marks.star) {
            marks.star->setActive(true);
        }
    }
    if (allClear) allClearPanel_->setActive(true);
    // Must be the name bound in the constructor, whose method hides the cover.
    callLater("KA", kCoverSeconds);
}

int GameSelect::countSet(int firstFlag, int lastFlag) const {
    int count = 0;
    for (int flag = firstFlag; flag <= lastFlag; ++flag) count += globalFlags().get(flag);
    return count;
}

void GameSelect::leaveFor(const std::string& scene) {
    // After a press accepted at 10.0, one at 12.0 is still dropped and one at 12.1 goes through.
    if (platform().system.realTime() - buttonTime_ <= kDebounceSeconds) return;
    fader_->LoadLevel(scene, kFadeSeconds);
    audio_->PlaySE(sound_number::kButtonTap);
    buttonTime_ = platform().system.realTime();
}

AllRoomsEnding::AllRoomsEnding() {
    constexpr float kLeaveSeconds = 3;
    linkMethod("OnFollow", "socialPage");
    linkMethod("OnReview", "storePageA");
    linkMethod("GamesApp", "developerPage");
    method("OnGameSelect", [this] { fader_->LoadLevel("game", kLeaveSeconds); });
}

}  // namespace doors
