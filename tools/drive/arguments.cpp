/*
 * Takes a command line apart word by word from one string stream, so each call uses up what it
 * reads and the order of calls is the order of the words. Numbers go through parse, which wants
 * the whole word to fit, and every refusal is a std::runtime_error that names what was expected.
 */
#include "drive/arguments.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace doors {
namespace {

[[noreturn]] void refuse(const std::string& expected, const std::string& word) {
    throw std::runtime_error("expected " + expected + ", not '" + word + "'");
}

template <class Number>
Number parse(Arguments& arguments, const std::string& expected) {
    const std::string word = arguments.word(expected);
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so "1x" leaves end on the x and is
    // refused. It does read "nan" and "inf", which the last check turns away.
    if (error != std::errc() || *end != '\0' || !std::isfinite(value)) refuse(expected, word);
    return value;
}

}  // namespace

bool Arguments::empty() {
    return (words_ >> std::ws).eof();
}

void Arguments::finish() {
    if (!empty()) refuse("the end of the line", word(""));
}

std::string Arguments::word(const std::string& expected) {
    std::string word;
    if (!(words_ >> word)) throw std::runtime_error("expected " + expected);
    return word;
}

std::string Arguments::rest(const std::string& expected) {
    const std::string first = word(expected);
    std::string others;
    std::getline(words_, others);
    // If only blanks follow, find_last_not_of gives npos, and adding 1 wraps it to 0, so nothing
    // is appended.
    return first + others.substr(0, others.find_last_not_of(" \t\r") + 1);
}

int Arguments::integer() {
    return parse<int>(*this, "a whole number");
}

double Arguments::number() {
    return parse<double>(*this, "a number");
}

Vec2 Arguments::point() {
    // Braces fix the order from left to right, so x is read before y.
    return {parse<float>(*this, "an x coordinate"), parse<float>(*this, "a y coordinate")};
}

bool Arguments::onOrOff() {
    const std::string choice = word("on or off");
    if (choice != "on" && choice != "off") refuse("on or off", choice);
    return choice == "on";
}

std::pair<std::string, std::string> Arguments::member() {
    const std::string name = word("Class.Name");
    const auto dot = name.find('.');
    if (dot == std::string::npos) refuse("Class.Name", name);
    // Splits at the first dot: "A.B.C" gives "A" and "B.C".
    return {name.substr(0, dot), name.substr(dot + 1)};
}

}  // namespace doors
