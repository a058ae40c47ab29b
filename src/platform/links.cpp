/*
 * Tells web addresses from other ones, and starts the desktop's opener without holding up the
 * caller. If the opener cannot be started, the error is logged at once; otherwise a detached
 * thread waits for it to end and logs a failure.
 */
#include "platform/links.h"

#include <glib.h>
#include <sys/wait.h>

#include <thread>

#include "engine/log.h"
#include "platform/owned.h"

namespace doors {

bool mayOpenLink(const std::string& address) {
    if (address.starts_with("https://") || address.starts_with("http://")) return true;
    logError("'" + address + "' is not a web address");
    return false;
}

void openWithDesktop(std::string target) {
    std::string opener = "xdg-open";
    // The target is an argument of its own, with no shell to split it at spaces or expand it.
    char* arguments[] = {opener.data(), target.data(), nullptr};
    // G_SPAWN_DO_NOT_REAP_CHILD leaves the child to `waitpid` below, which otherwise would find no
    // exit status.
    constexpr auto kFlags = GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD |
                                        G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL);
    GPid child = 0;
    GError* error = nullptr;
    if (!g_spawn_async(nullptr, arguments, nullptr, kFlags, nullptr, nullptr, &child, &error)) {
        const Owned<GError, g_error_free> owned(error);
        logError("cannot open " + target + ": " + error->message);
        return;
    }
    // The opener may wait for the browser that it starts.
    std::thread([child, opener, target = std::move(target)] {
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            const std::string how =
                WIFEXITED(status) ? "ended with " + std::to_string(WEXITSTATUS(status)) : "was stopped";
            logError("cannot open " + target + ": no program opened it (" + opener + " " + how + ")");
        }
    }).detach();
}

}  // namespace doors
