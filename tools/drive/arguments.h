#pragma once

#include <sstream>
#include <string>
#include <utility>

#include "engine/geometry.h"

namespace doors {

/// The words of a command, taken from the left. One that is missing or malformed throws
/// std::runtime_error.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    bool empty();
    /// Refuses any words that are left.
    void finish();

    /// `expected` names the word in an error.
    std::string word(const std::string& expected);
    /// All that is left, with its inner spaces.
    std::string rest(const std::string& expected);
    int integer();
    double number();
    Vec2 point();
    bool onOrOff();
    /// "Class.Member", split at the dot.
    std::pair<std::string, std::string> member();

private:
    std::istringstream words_;
};

}  // namespace doors
