#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace doors {

enum class LogLevel { Info, Error };
using LogSink = std::function<void(LogLevel, const std::string&)>;

void logInfo(const std::string& line);
void logError(const std::string& line);

/// Sends log lines to `sink` instead of standard error, and returns the sink that it replaces.
LogSink setLogSink(LogSink sink);

/// For tools, whose output would drown in the rest.
void logErrorsOnly();

/// Ends the running call, update or routine. The message is logged and the game carries on.
class OperationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    static OperationError alreadyLogged() { return OperationError(""); }
};

/// Runs one operation, and logs the error if that ends it early.
template <class Operation>
void guarded(Operation&& operation) {
    try {
        operation();
    } catch (const OperationError& error) {
        if (*error.what()) logError(error.what());
    }
}

}  // namespace doors
