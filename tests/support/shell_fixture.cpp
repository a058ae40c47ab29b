/*
 * Works the screens by touch: measureReach gives the part of each control that is free, and
 * findButton takes the first button there with the wanted call. A press taps the centre of that
 * free part, so it throws if the button is covered. Entering a room relies on this for both of its
 * windows.
 */
#include "support/shell_fixture.h"

#include "engine/reach.h"
#include "engine/widgets/button.h"
#include "framework/room_names.h"
#include "shell/ads/ad_services.h"

namespace doors {

std::optional<Vec2> ShellFixture::findButton(const std::string& call) {
    for (const Reach& reach : measureReach(world())) {
        const auto* button = dynamic_cast<const Button*>(reach.control);
        if (button && !reach.free.empty() && std::ranges::count(button->calls(), call, &Call::label) > 0) {
            return reach.free.centre();
        }
    }
    return std::nullopt;
}

bool ShellFixture::canPress(const std::string& call) {
    return findButton(call).has_value();
}

void ShellFixture::press(const std::string& call) {
    const auto point = findButton(call);
    if (!point) throw std::runtime_error("no button in reach calls " + call + " in " + world().sceneName());
    tap(*point);
}

void ShellFixture::enterRoom(int room) {
    load(roomName(room, "room1"));
    press(roomClass("MovesWindowNo", room) + ".CloseStory");
    press(roomClass("MovesWindowNo", room) + ".CloseHowtoplay");
    wait(1);
    // Drops the sounds played so far, so that a test sees only those it causes itself.
    takeSounds();
}

void ShellFixture::startAds() {
    component<MobileAds>(MobileAds::kClassName).start();
}

void ShellFixture::restartWithSettings(const std::string& yaml) {
    const std::filesystem::path settings = assets_.write("settings.yaml", yaml);
    for (const auto& entry : std::filesystem::directory_iterator(assetsFolder())) {
        const std::filesystem::path link = assets_.path / entry.path().filename();
        // The settings were written before this loop, so the shipped entry of that name is passed
        // over and the rest are linked.
        if (link != settings) std::filesystem::create_symlink(entry.path(), link);
    }
    restart({.assets = assets_.path});
}

}  // namespace doors
