/*
 * Passes each log line to one replaceable sink, which writes to standard error until another is
 * set.
 */
#include "engine/log.h"

#include <iostream>
#include <utility>

namespace doors {
namespace {

LogSink& currentSink() {
    static LogSink sink = [](LogLevel level, const std::string& line) {
        std::cerr << (level == LogLevel::Error ? "error: " : "") << line << '\n';
    };
    return sink;
}

}  // namespace

void logInfo(const std::string& line) {
    currentSink()(LogLevel::Info, line);
}

void logError(const std::string& line) {
    currentSink()(LogLevel::Error, line);
}

void logErrorsOnly() {
    // The capture copies the present sink before setLogSink replaces it; looking it up at call
    // time would make the filter call itself without end.
    setLogSink([sink = currentSink()](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) sink(level, line);
    });
}

LogSink setLogSink(LogSink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

}  // namespace doors
