/*
 * Swaps in a log sink that files errors apart from all other levels, and restores the previous
 * sink when destroyed, so nested captures must end in reverse order.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace doors {

/// Collects what is logged while it lives.
class LogCapture {
public:
    LogCapture()
        : previous_(setLogSink([this](LogLevel level, const std::string& line) {
              (level == LogLevel::Error ? errors : infos).push_back(line);
          })) {}
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { setLogSink(std::move(previous_)); }

    std::vector<std::string> errors;
    std::vector<std::string> infos;

private:
    LogSink previous_;
};

}  // namespace doors
