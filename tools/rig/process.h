#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace doors {

/// A child program, ended when this is dropped.
class Process {
public:
    /// The program is looked for on the PATH. Throws std::runtime_error if it cannot be started.
    explicit Process(const std::vector<std::string>& command);
    Process(const Process&) = delete;
    ~Process() { stop(); }

    pid_t id() const { return id_; }
    /// These return its exit code, or -1 if a signal killed it.
    int wait();
    int stop();

private:
    pid_t id_ = 0;
    int exitCode_ = 0;
};

}  // namespace doors
