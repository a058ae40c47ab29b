#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace doors {

/// Runs `body` in a child process that can read in `folder` but not write there, and returns the child's
/// exit code, or -1. As root, who may write anywhere, the child takes on the rights of nobody. The folder's
/// permissions are given back afterwards.
inline int inReadOnlyFolder(const std::filesystem::path& folder, const std::function<int()>& body) {
    constexpr uid_t kNobody = 65534;
    using std::filesystem::perms;
    const perms previous = std::filesystem::status(folder).permissions();
    std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec | perms::group_read |
                                             perms::group_exec | perms::others_read | perms::others_exec);
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(99);
        _exit(body());
    }
    int status = 0;
    const bool ended = child > 0 && waitpid(child, &status, 0) == child;
    std::filesystem::permissions(folder, previous);
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace doors
