/*
 * Runs a command loop: the options become a HeadlessOptions, one Driver is built from them, and
 * each line of standard input is answered by one line of JSON on standard output. Wrong options
 * end the process with 2 before a game is made. A std::runtime_error that leaves the driver ends
 * it with failure.
 */
#include <iostream>

#include "drive/driver.h"
#include "platform/language.h"

namespace {

constexpr int kUsageError = 2;

std::optional<doors::HeadlessOptions> readOptions(const std::vector<std::string>& words) {
    // Options come in pairs of name and value, so an odd count means that a value is absent. This
    // also keeps words[i + 1] in range.
    if (words.size() % 2 != 0) return std::nullopt;
    doors::HeadlessOptions options;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const std::string& value = words[i + 1];
        if (value.empty()) return std::nullopt;
        if (words[i] == "--data") {
            options.data = std::filesystem::absolute(value);
        } else if (words[i] == "--assets") {
            options.assets = std::filesystem::absolute(value);
        } else if (words[i] == "--lang") {
            options.language = doors::languageOf(value);
        } else {
            return std::nullopt;
        }
    }
    if (options.data.empty()) return std::nullopt;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = readOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << "usage: drive --data DIR [--lang en|ja|ko|zh-Hant] [--assets DIR]\n";
        return kUsageError;
    }
    try {
        doors::Driver driver(*options);
        for (std::string line; std::getline(std::cin, line);) {
            // An error may quote a line that is not valid UTF-8.
            constexpr auto kReplaceInvalid = nlohmann::json::error_handler_t::replace;
            // A width of -1 keeps the answer on one line, and std::endl flushes it, so a program
            // on a pipe can read it before it sends the next command.
            std::cout << driver.run(line).dump(-1, ' ', false, kReplaceInvalid) << std::endl;
        }
    } catch (const std::runtime_error& error) {
        std::cerr << "drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
