/*
 * Binds a room's windows, buttons and links to their scene names, then moves each window between
 * its parked position and the shown one. The button handlers pass through a few shared helpers,
 * which play the tap sound and start the slide. The room's flag store remembers which introductory
 * windows were closed, and the start of the scene reads this back.
 */
#include "roomshell/menu_windows.h"

#include "framework/room_names.h"
#include "framework/window_slide.h"

namespace doors {

MenuWindows::MenuWindows(const RoomTraits& traits)
    : traits_(traits),
      story_{-7500, window::kAtOnce},
      howTo_{-3000, window::kSlide},
      menu_{window::kMenuParking, window::kSlide},
      social_{-6500, window::kSlide},
      hints_{-9000, window::kSlide},
      backToTitle_{6500, window::kAtOnce},
      flags_(*this, flagStoreClass(traits.room)) {
    // The initialisers above give a window only its parking position and slide time; its panel is
    // tied to a scene name here.
    field("storywindow", story_.panel);
    field("seikou", savedNotice_);
    field("Howto", howTo_.panel);
    field("Menuwindow", menu_.panel);
    field("SNSwindow", social_.panel);
    field("HINTwindow", hints_.panel);
    field("TITLEBACKWINDOW", backToTitle_.panel);
    method("Save", [this] { Save(); });
    declareWindowMethods();
    declareLinkMethods();
}

void MenuWindows::declareWindowMethods() {
    method("CloseStory", [this] { closeAsSeen(story_, traits_.storySeenFlag); });
    method("OpenHowtoplay", [this] { open(howTo_); });
    method("CloseHowtoplay", [this] { closeAsSeen(howTo_, traits_.howToSeenFlag); });
    method("MenuOpen", [this] { open(menu_); });
    method("MenuClose", [this] { closeWithSavedNotice(menu_); });
    method("SNSOpen", [this] { open(social_); });
    method("SNSClose", [this] { closeWithSavedNotice(social_); });
    method("HintOpen", [this] { open(hints_); });
    method("HintClose", [this] { close(hints_); });
    method("TitleBackOpen", [this] { open(backToTitle_); });
    method("TitleBackClose", [this] { close(backToTitle_); });
}

void MenuWindows::declareLinkMethods() {
    // For room 16 the board link becomes "rooms.16.board". The other links are shared by the
    // rooms.
    const std::string ownLinks = "rooms." + std::to_string(traits_.room);
    linkMethod("OnBBSgoto", ownLinks + ".board");
    linkMethod("HintYoutube", ownLinks + ".hintVideo");
    linkMethod("FollowTwitter", "socialPage");
    linkMethod("FollowFacebook", "secondSocialPage");
    linkMethod("FollowYouTube", "videoChannel");
    linkMethod("GamesApp", "developerPage");
}

void MenuWindows::onStart() {
    hideNetworkNotice();
    savedNotice_->setActive(false);
    // Both windows can be up at once on a first visit, since each has its own flag. They appear
    // without a slide.
    if (!flags_->get(traits_.howToSeenFlag)) slideWindow(*howTo_.panel, window::kShown, window::kAtOnce);
    if (!flags_->get(traits_.storySeenFlag)) slideWindow(*story_.panel, window::kShown, window::kAtOnce);
}

void MenuWindows::open(const Window& window) {
    audio_->PlaySE(sound_number::kButtonTap);
    slideWindow(*window.panel, window::kShown, window.seconds);
}

void MenuWindows::close(const Window& window) {
    audio_->PlaySE(sound_number::kButtonTap);
    slideWindow(*window.panel, window.parking, window.seconds);
}

// The flag keeps onStart from showing this window again.
void MenuWindows::closeAsSeen(const Window& window, int seenFlag) {
    flags_->set(seenFlag);
    close(window);
}

// Hiding the notice here keeps an old save's message from still being there when the window is
// next opened.
void MenuWindows::closeWithSavedNotice(const Window& window) {
    savedNotice_->setActive(false);
    close(window);
}

void MenuWindows::Save() {
    // The store tells the player of a failure. An earlier save's notice must not contradict it.
    const bool saved = flags_->save();
    if (saved) audio_->PlaySE(sound_number::kSaveDone);
    savedNotice_->setActive(saved);
}

}  // namespace doors
