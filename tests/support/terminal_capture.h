#pragma once

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace doors {

/// While it lives, what this process and its children write to standard output and error goes to a file
/// instead: the lines that libraries and other programs print past the log.
class TerminalCapture {
public:
    TerminalCapture() {
        flush();
        dup2(fileno(file_), STDOUT_FILENO);
        dup2(fileno(file_), STDERR_FILENO);
    }
    TerminalCapture(const TerminalCapture&) = delete;
    ~TerminalCapture() {
        flush();
        dup2(output_, STDOUT_FILENO);
        dup2(error_, STDERR_FILENO);
        close(output_);
        close(error_);
        std::fclose(file_);
    }

    std::string text() {
        flush();
        std::string text(4096, '\0');
        text.resize(std::max<ssize_t>(0, pread(fileno(file_), text.data(), text.size(), 0)));
        return text;
    }

private:
    static void flush() {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
    }

    int output_ = dup(STDOUT_FILENO);
    int error_ = dup(STDERR_FILENO);
    std::FILE* file_ = std::tmpfile();
};

}  // namespace doors
