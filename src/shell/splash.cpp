#include "shell/splash.h"

namespace doors {

Splash::Splash() {
    method("Go1", [this] { Go1(); });
}

void Splash::onStart() {
    constexpr float kSecondsShown = 4;
    globalFlags_->load();
    callLater("Go1", kSecondsShown);
}

void Splash::Go1() {
    if (!globalFlags_->get(global_flag::kConsentDone)) return fader_->LoadLevel("gdpr", 0);
    fader_->LoadLevel("game", 0);
    ads_->start();
}

}  // namespace doors
