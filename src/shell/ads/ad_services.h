#pragma once

// What the game asks of an advertising provider. To change provider, implement MobileAds and VideoAds
// and register them under the same class names.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/singleton.h"

namespace doors {

struct AdRequest {
    std::map<std::string, std::string> extras;
};

/// Dropping the pointer does not destroy an ad. Once it is destroyed, all of its operations do nothing.
class Ad {
public:
    virtual ~Ad() = default;

    /// Finishes in a later frame, or never: a failure is not reported.
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;
};

/// Shows as soon as it has loaded, and over later scenes too, until it is hidden.
class Banner : public Ad {
public:
    virtual void hide() = 0;
};

/// Fills the screen, once per load, until the player closes it. Not even `destroy` cuts that short.
class Interstitial : public Ad {
public:
    virtual bool loaded() const = 0;
    virtual void onClosed(std::function<void()> handler) = 0;
};

enum class BannerEdge { Top, Bottom };

/// In device-independent units.
struct BannerSize {
    int width = 0;
    int height = 0;
};

class MobileAds : public SingletonComponent<MobileAds> {
public:
    static constexpr const char* kClassName = "MobileAds";

    enum class AdapterState { NotReady, Ready };
    using Adapters = std::map<std::string, AdapterState>;
    using Started = std::function<void(const Adapters&)>;

    /// No ad loads before this. Starting again only runs `started`.
    virtual void start(Started started = {}) = 0;

    virtual BannerSize adaptiveBannerSize(int width) const = 0;
    /// The new banner takes the place of any other at that edge.
    virtual std::shared_ptr<Banner> createBanner(const std::string& unit, BannerSize size,
                                                 BannerEdge edge) = 0;
    virtual std::shared_ptr<Interstitial> createInterstitial(const std::string& unit) = 0;
};

class VideoAds : public SingletonComponent<VideoAds> {
public:
    static constexpr const char* kClassName = "VideoAds";

    virtual void start(const std::string& gameId, bool testMode) = 0;
    virtual bool ready() const = 0;
    virtual void show() = 0;
};

}  // namespace doors
