#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace doors {

/// A fault in a data file. The message starts with the file and line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The same fault again, in a file that has not changed since it was first reported.
class KnownDataError : public DataError {
public:
    using DataError::DataError;
};

/// An immutable tree of texts, lists and ordered maps that remembers where each node was written.
/// Copies are cheap. Asking a node for what it is not throws a DataError that points at it.
class Data {
public:
    using List = std::vector<Data>;
    using Map = std::vector<std::pair<std::string, Data>>;

    Data() = default;
    Data(std::string text);
    Data(const char* text) : Data(std::string(text)) {}
    Data(const Rect& rect);
    static Data number(double value);
    static Data list(List items);
    static Data map(Map entries);

    /// Reads YAML; `name` is what errors call the file.
    static Data parse(const std::string& yaml, const std::string& name);
    static Data load(const std::filesystem::path& file, const std::string& name);

    /// The same content, blamed on the place where `source` was written.
    Data at(const Data& source) const;
    [[noreturn]] void fail(const std::string& message) const;

    /// False for an absent or empty value.
    explicit operator bool() const;
    bool isText() const;
    bool isList() const;
    bool isMap() const;

    const std::string& text() const;
    bool toBool() const;
    int toInt() const;
    float toFloat() const;
    Vec2 toVec2() const;
    Rect toRect() const;
    /// From "#rrggbb" or "#rrggbbaa".
    Color toColor() const;

    /// A list's items. A lone value counts as a list of one, and nothing as an empty list.
    List items() const;
    /// A map's entries in the order written; nothing counts as an empty map.
    const Map& entries() const;
    bool has(std::string_view key) const;
    /// The value under `key`, or nothing.
    Data operator[](std::string_view key) const;
    Data require(std::string_view key) const;
    /// Catches misspelt keys.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

private:
    struct Node;
    friend class YamlReader;
    explicit Data(Node node);
    std::vector<float> toFloats(std::size_t count) const;

    std::shared_ptr<const Node> node_;
    std::shared_ptr<const std::string> file_;
    int line_ = 0;
};

}  // namespace doors
