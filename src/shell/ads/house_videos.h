#pragma once

#include "shell/ads/ad_services.h"
#include "shell/ads/house_card.h"

namespace doors {

/// The game's own video-ads service: a timed run of cards, which can be closed once it is over.
/// With a blank game identifier it is never ready.
class HouseVideos : public VideoAds {
public:
    HouseVideos();

    void start(const std::string& gameId, bool testMode) override;
    bool ready() const override;
    void show() override;

private:
    /// One frame of the video; false when it is over.
    bool play();

    Ref<HouseCardView> view_;
    Ref<Picture> progress_;
    Ref<SceneObject> closeButton_;
    HouseCardDeck deck_;
    bool started_ = false;
    double shownAt_ = 0;
    int cardsShown_ = 0;
};

}  // namespace doors
