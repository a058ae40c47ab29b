/*
 * Sets the network notice and the offline flag from one reading per update, and declares methods
 * that open links.
 */
#include "framework/screen_controller.h"

#include "framework/settings.h"

namespace doors {

ScreenController::ScreenController() {
    field("NetworkWindow", networkNotice_);
}

// The name is looked up in the settings only when the method runs, so a missing link shows up then
// and not at declaration.
void ScreenController::linkMethod(std::string name, std::string link) {
    method(std::move(name), [this, link = std::move(link)] { openLink(world(), link); });
}

// While the network stays unreachable, a notice hidden through hideNetworkNotice comes back here
// on the next update.
void ScreenController::onUpdate() {
    const bool offline = !platform().system.networkReachable();
    networkNotice_->setActive(offline);
    globalFlags_->set(global_flag::kOffline, offline);
}

}  // namespace doors
