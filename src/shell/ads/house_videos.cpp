/*
 * Plays a video as a run of cards: show resets the clock and the count, and the play routine then
 * moves the progress bar and deals each card as it falls due. While the view is active ready() is
 * false, so a second show does nothing.
 */
#include "shell/ads/house_videos.h"

namespace doors {
namespace {

constexpr int kCardCount = 3;
constexpr double kSecondsPerCard = 2;

}  // namespace

HouseVideos::HouseVideos() {
    field("view", view_);
    field("progress", progress_);
    field("closeButton", closeButton_);
    method("CloseVideo", [this] { view_->hide(); });
}

void HouseVideos::start(const std::string& gameId, bool) {
    started_ = !gameId.empty();
}

bool HouseVideos::ready() const {
    return started_ && !view_->object().active();
}

void HouseVideos::show() {
    if (!ready()) return;
    shownAt_ = world().schedule().now();
    cardsShown_ = 0;
    closeButton_->setActive(false);
    startRoutine([this] { return play(); });
}

bool HouseVideos::play() {
    const double cardsElapsed = (world().schedule().now() - shownAt_) / kSecondsPerCard;
    progress_->setFillAmount(static_cast<float>(cardsElapsed / kCardCount));
    if (cardsElapsed >= kCardCount) {
        closeButton_->setActive(true);
        return false;
    }
    // Cards fall due at 0, 2 and 4 seconds, and the run ends at 6. Counting before dealing means
    // that a card that fails is skipped, not retried every frame.
    if (cardsElapsed >= cardsShown_) {
        ++cardsShown_;
        // A card that cannot be read must not end the routine before the close button shows.
        guarded([this] { view_->show(deck_.deal(object())); });
    }
    return true;
}

}  // namespace doors
