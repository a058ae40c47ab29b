/*
 * Starts a child program and collects its exit code once; id_ is non-zero just while a child is
 * still to be waited for.
 */
#include "rig/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace doors {

Process::Process(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    if (posix_spawnp(&id_, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + command[0]);
    }
}

int Process::wait() {
    int status = 0;
    if (id_ && waitpid(id_, &status, 0) == id_) exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Once reaped, the id may go to another process, so a later stop() must not signal it.
    id_ = 0;
    return exitCode_;
}

int Process::stop() {
    if (id_) kill(id_, SIGTERM);
    return wait();
}

}  // namespace doors
