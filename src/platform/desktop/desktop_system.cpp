/*
 * Answers the engine's questions about the desktop and passes its requests on to SDL or to the
 * desktop's own programs. Network state is polled from the interfaces at most once in a set period
 * and remembered in between, so asking every frame stays cheap.
 */
#include "platform/desktop/desktop_system.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "engine/log.h"
#include "platform/folders.h"
#include "platform/links.h"
#include "platform/owned.h"

namespace doors {
namespace {

constexpr double kSecondsBetweenNetworkChecks = 2;

bool leadsOutside(const ifaddrs& interface) {
    // An interface without an address has a null pointer here, so this test must come before the
    // family is read.
    if (!interface.ifa_addr || (interface.ifa_flags & IFF_LOOPBACK) || !(interface.ifa_flags & IFF_RUNNING)) {
        return false;
    }
    // IPv4 counts at once, and families other than the two internet ones do not count.
    if (interface.ifa_addr->sa_family != AF_INET6) return interface.ifa_addr->sa_family == AF_INET;
    // Every interface gives itself a link-local address, connected or not.
    return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(interface.ifa_addr)->sin6_addr);
}

bool hasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Frees the whole list on either way out of the loop.
    const Owned<ifaddrs, freeifaddrs> interfaces(first);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (leadsOutside(*interface)) return true;
    }
    return false;
}

}  // namespace

bool DesktopSystem::networkReachable() {
    // A check at 5.0 seconds sets the next for 7.0; until then the stored answer is returned.
    if (const double now = realTime(); now >= nextNetworkCheck_) {
        reachable_ = hasNetworkInterface();
        nextNetworkCheck_ = now + kSecondsBetweenNetworkChecks;
    }
    return reachable_;
}

double DesktopSystem::realTime() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

Vec2 DesktopSystem::screenSize() const {
    const PixelSize size = window_.canvasPixels();
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

std::filesystem::path DesktopSystem::cacheFolder() const {
    return madeFolder(userCacheFolder());
}

void DesktopSystem::openLink(const std::string& address) {
    if (mayOpenLink(address)) openWithDesktop(address);
}

void DesktopSystem::openFile(const std::filesystem::path& file) {
    openWithDesktop(std::filesystem::absolute(file));
}

void DesktopSystem::copyText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) logError(std::string("cannot copy: ") + SDL_GetError());
}

void DesktopSystem::quit() {
    // Only queues the event, so the main loop treats it like a closed window and the world can
    // still hold it up.
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

}  // namespace doors
