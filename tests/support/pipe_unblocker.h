#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace doors {

/// Stands ready to take the other end of a named pipe: if the test is still running after some seconds, it
/// opens the pipe, so that whatever waits on it goes on and the test can fail instead of hanging.
class Unblocker {
public:
    explicit Unblocker(std::filesystem::path pipe)
        : thread_([this, pipe = std::move(pipe)](std::stop_token stop) {
              const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
              while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline)
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              if (stop.stop_requested()) return;
              needed_ = true;
              // As a reader and a writer both, and one that takes whatever is written.
              const int end = open(pipe.c_str(), O_RDWR | O_NONBLOCK);
              char buffer[4096];
              while (!stop.stop_requested()) {
                  if (end < 0 || read(end, buffer, sizeof buffer) <= 0)
                      std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
              if (end >= 0) close(end);
          }) {}

    bool wasNeeded() const { return needed_; }

private:
    std::atomic<bool> needed_ = false;
    std::jthread thread_;
};

}  // namespace doors
