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
    constexpr float kSecondsBetweenTries = 2;
    // Without the global flags, consent would be asked again and the clear marks saved over. Saves that
    // will not open by themselves are not waited for: the game goes on without them.
    if (globalFlags_->isUnread() && !globalFlags_->load() && globalFlags_->mayBeReadSoon())
        return callLater("Go1", kSecondsBetweenTries);
    if (!globalFlags_->get(global_flag::kConsentDone)) return fader_->LoadLevel("gdpr", 0);
    fader_->LoadLevel("game", 0);
    ads_->start();
}

}  // namespace doors
