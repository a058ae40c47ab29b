/*
 * Serves banners and interstitials from the game's own room cards. A load only queues a job; a
 * later update finishes it by dealing the ad a card. Banners share one view per edge and
 * interstitials a single view, so an ad touches its view only while it holds a card.
 */
#include "shell/ads/house_ads.h"

#include <optional>
#include <utility>

namespace doors {

/// What banners and interstitials share: an ad is empty, then holds a card, and is at last destroyed.
template <class Kind>
class HouseAds::HouseAd : public Kind, public std::enable_shared_from_this<HouseAd<Kind>> {
public:
    HouseAd(HouseAds& service, std::string unit) : service_(&service), unit_(std::move(unit)) {}

    void load(const AdRequest& request) override {
        // A load that fails this test is dropped, not postponed: one made before start has to be
        // made again.
        if (destroyed_ || unit_.empty() || !service_->started_) return;
        std::string line = "house ad requested: " + unit_;
        for (const auto& [key, value] : request.extras) line += " " + key + "=" + value;
        logInfo(line);
        service_->pendingLoads_.push_back([self = this->shared_from_this()] { self->finishLoad(); });
    }

    void destroy() override {
        destroyed_ = true;
        card_.reset();
    }

protected:
    virtual void finishLoad() {
        // An ad destroyed while its load was queued stays empty, though the job still uses up its
        // frame.
        if (!destroyed_) card_ = service_->deck_.deal(service_->object());
    }

    Ref<HouseAds> service_;
    std::optional<HouseCard> card_;

private:
    std::string unit_;
    bool destroyed_ = false;
};

class HouseAds::HouseBanner : public HouseAd<Banner> {
public:
    HouseBanner(HouseAds& service, std::string unit, Ref<HouseCardView> view)
        : HouseAd(service, std::move(unit)), view_(std::move(view)) {}

    void show() override { setHidden(false); }
    void hide() override { setHidden(true); }
    void destroy() override {
        // Hiding comes first, while the card still gives this banner its claim on the view; after
        // the reset it would do nothing and leave the picture up.
        hide();
        HouseAd::destroy();
    }

private:
    void finishLoad() override {
        HouseAd::finishLoad();
        // Applies the last show or hide asked for before the card came; with neither, the banner
        // appears by itself.
        setHidden(hidden_);
    }

    void setHidden(bool hidden) {
        hidden_ = hidden;
        // Without a card this banner has no claim on the view, which may be a later banner's by now.
        if (card_) hidden ? view_->hide() : view_->show(*card_);
    }

    Ref<HouseCardView> view_;
    bool hidden_ = false;
};

class HouseAds::HouseInterstitial : public HouseAd<Interstitial> {
public:
    using HouseAd::HouseAd;

    bool loaded() const override { return card_.has_value(); }
    void onClosed(std::function<void()> handler) override { closed_ = std::move(handler); }
    void show() override {
        // Taking the card out makes loaded() false at once, so one load gives one showing.
        if (card_) service_->openInterstitial(*std::exchange(card_, std::nullopt), closed_);
    }

private:
    std::function<void()> closed_;
};

HouseAds::HouseAds() {
    field("topBanner", edges_[static_cast<int>(BannerEdge::Top)].view);
    field("bottomBanner", edges_[static_cast<int>(BannerEdge::Bottom)].view);
    field("interstitial", interstitialView_);
    method("CloseInterstitial", [this] { CloseInterstitial(); });
}

void HouseAds::start(Started started) {
    started_ = true;
    if (started) started({{"House", AdapterState::Ready}});
}

BannerSize HouseAds::adaptiveBannerSize(int width) const {
    // The top strip's proportions serve both edges: a strip of 320 by 50 gives a width of 400 the
    // height 62, its fraction dropped.
    const Rect& strip = edges_.front().view->object().rect();
    return {width, static_cast<int>(width * strip.h / strip.w)};
}

std::shared_ptr<Banner> HouseAds::createBanner(const std::string& unit, BannerSize, BannerEdge edge) {
    auto& [view, banner] = edges_[static_cast<int>(edge)];
    if (banner) banner->destroy();
    banner = std::make_shared<HouseBanner>(*this, unit, view);
    return banner;
}

std::shared_ptr<Interstitial> HouseAds::createInterstitial(const std::string& unit) {
    return std::make_shared<HouseInterstitial>(*this, unit);
}

void HouseAds::onUpdate() {
    if (pendingLoads_.empty()) return;
    // The job leaves the queue before it runs: dealing a card can throw, and a job still in front
    // would be tried again on the next update.
    const auto finishLoad = std::move(pendingLoads_.front());
    pendingLoads_.erase(pendingLoads_.begin());
    finishLoad();
}

void HouseAds::openInterstitial(const HouseCard& card, std::function<void()> closed) {
    CloseInterstitial();
    interstitialClosed_ = std::move(closed);
    interstitialView_->show(card);
}

void HouseAds::CloseInterstitial() {
    interstitialView_->hide();
    // The handler is taken out before it runs, so a second close finds none, and a handler that
    // opens another ad does not wipe out the new one's.
    if (const auto closed = std::exchange(interstitialClosed_, nullptr)) closed();
}

}  // namespace doors
