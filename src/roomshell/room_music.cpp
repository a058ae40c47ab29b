/*
 * Runs a room's music and the window that controls it. The buttons start or stop the source and
 * record the choice in a room flag, which the next start of the scene follows; the slider changes
 * the source's volume alone.
 */
#include "roomshell/room_music.h"

#include "framework/room_names.h"
#include "framework/window_slide.h"

namespace doors {
namespace {

constexpr float kParking = -4500;

}  // namespace

RoomMusic::RoomMusic(const RoomTraits& traits)
    : musicOffFlag_(traits.musicOffFlag), flags_(*this, flagStoreClass(traits.room)) {
    field("BgmWindow", window_);
    field("AudioSource_BGM", music_);
    field("slider3", slider_);
    method("BgmPlay", [this] { BgmPlay(); });
    method("BgmStop", [this] { BgmStop(); });
    method("SetVolume", [this](float vol) { music_->setVolume(vol); });
    method("click_slider", [this] { music_->setVolume(slider_->value()); });
    method("OpenBgmWindow", [this] { slideTo(window::kShown); });
    method("CloseBgmWindow", [this] { slideTo(kParking); });
}

void RoomMusic::onStart() {
    // The slider takes the source's volume first, so that it shows the true level before the
    // player moves it.
    slider_->setValue(music_->volume());
    flags_->get(musicOffFlag_) ? music_->stop() : music_->play();
}

void RoomMusic::BgmPlay() {
    music_->play();
    // The flag means music off, so playing clears it and BgmStop sets it.
    flags_->set(musicOffFlag_, false);
}

void RoomMusic::BgmStop() {
    music_->stop();
    flags_->set(musicOffFlag_);
}

void RoomMusic::slideTo(float x) {
    audio_->PlaySE(sound_number::kButtonTap);
    slideWindow(*window_, x, window::kSlide);
}

}  // namespace doors
