#include "engine/data.h"

#include <yaml.h>

#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <variant>

namespace doors {

struct Data::Node {
    std::variant<std::string, List, Map> value;
};

/// Reads libyaml's events one at a time, and builds the tree as they come, so that the work stops at the
/// first value past a bound: the depth, the number of values and the bytes of text, counting what aliases
/// repeat. An alias shares its anchor's nodes. Reading on past such a bound would take all memory and time,
/// as do aliases of aliases, or a run of brackets that never close, which libyaml reads in a time that grows
/// with the square of their depth.
class YamlReader {
public:
    explicit YamlReader(const std::string& name) : file_(std::make_shared<const std::string>(name)) {}

    Data read(const std::string& yaml) {
        // Far beyond what any file of the game needs: the largest is 20 kB, which holds some 2,000 values.
        valuesLeft_ = kMostValues;
        bytesLeft_ = kBytesPerByteRead * yaml.size() + kLeastBytes;
        Parser parser;
        yaml_parser_set_input_string(&parser.state, reinterpret_cast<const unsigned char*>(yaml.data()),
                                     yaml.size());
        for (;;) {
            Event event;
            if (!yaml_parser_parse(&parser.state, &event.state)) {
                placed({}, parser.state.problem_mark)
                    .fail(parser.state.problem ? parser.state.problem : "unreadable");
            }
            event.parsed = true;
            const yaml_event_type_t type = event.state.type;
            // Only the first document counts.
            if (type == YAML_DOCUMENT_END_EVENT || type == YAML_STREAM_END_EVENT) break;
            take(event.state);
        }
        return root_ ? root_->data : placed({}, {});
    }

private:
    static constexpr int kDeepest = 64;
    static constexpr int kMostValues = 100'000;
    static constexpr std::size_t kBytesPerByteRead = 16;
    static constexpr std::size_t kLeastBytes = 1 << 16;

    struct Parser {
        Parser() { yaml_parser_initialize(&state); }
        Parser(const Parser&) = delete;
        ~Parser() { yaml_parser_delete(&state); }
        yaml_parser_t state;
    };
    struct Event {
        Event() = default;
        Event(const Event&) = delete;
        ~Event() {
            if (parsed) yaml_event_delete(&state);
        }
        yaml_event_t state{};
        bool parsed = false;
    };
    /// A value read whole, with what it holds as counted against the bounds.
    struct Node {
        Data data;
        int depth = 0;
        int values = 0;
        std::size_t bytes = 0;
        /// A single value as written, null or not, for a key.
        std::string key;
    };
    /// A list or a map that is being read.
    struct Open {
        bool isMap;
        yaml_mark_t start;
        std::string anchor;
        Data::List items;
        Data::Map entries;
        /// In a map, the key that waits for its value, and where it was written.
        std::optional<std::string> key;
        yaml_mark_t keyMark{};
        Node whole;
    };

    Data placed(Data data, const yaml_mark_t& mark) const {
        data.file_ = file_;
        data.line_ = static_cast<int>(mark.line) + 1;
        return data;
    }

    static std::string textOf(const unsigned char* text, std::size_t length) {
        return {reinterpret_cast<const char*>(text), length};
    }

    /// As YAML has it, an empty plain value or a tilde or null is no value at all.
    static bool isNull(const yaml_event_t& event) {
        if (event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE) return false;
        static constexpr std::string_view kNulls[] = {"", "~", "null", "Null", "NULL"};
        return std::ranges::count(kNulls, textOf(event.data.scalar.value, event.data.scalar.length)) > 0;
    }

    static std::string anchorOf(const yaml_char_t* anchor) {
        return anchor ? reinterpret_cast<const char*>(anchor) : "";
    }

    void take(const yaml_event_t& event) {
        const yaml_mark_t& mark = event.start_mark;
        switch (event.type) {
            case YAML_SCALAR_EVENT: {
                const std::string text = textOf(event.data.scalar.value, event.data.scalar.length);
                Node node{placed(isNull(event) ? Data() : Data(text), mark), 0, 1, text.size(), text};
                charge(node, mark);
                return add(std::move(node), anchorOf(event.data.scalar.anchor), mark);
            }
            case YAML_ALIAS_EVENT: {
                const auto anchor = anchors_.find(anchorOf(event.data.alias.anchor));
                if (anchor == anchors_.end()) placed({}, mark).fail("an alias names no anchor before it");
                Node node = anchor->second;
                charge(node, mark);
                return add(std::move(node), "", mark);
            }
            case YAML_SEQUENCE_START_EVENT:
            case YAML_MAPPING_START_EVENT: {
                const yaml_char_t* anchor = event.type == YAML_MAPPING_START_EVENT
                                                ? event.data.mapping_start.anchor
                                                : event.data.sequence_start.anchor;
                charge({{}, 0, 1, 0}, mark);
                open_.push_back({event.type == YAML_MAPPING_START_EVENT, mark, anchorOf(anchor)});
                open_.back().whole.values = 1;
                return;
            }
            case YAML_SEQUENCE_END_EVENT:
            case YAML_MAPPING_END_EVENT: {
                Open done = std::move(open_.back());
                open_.pop_back();
                Node node = std::move(done.whole);
                node.data = placed(
                    done.isMap ? Data::map(std::move(done.entries)) : Data::list(std::move(done.items)),
                    done.start);
                ++node.depth;
                return add(std::move(node), done.anchor, done.start);
            }
            default:
                return;
        }
    }

    /// Counts a value that is about to be placed in what is open.
    void charge(const Node& node, const yaml_mark_t& mark) {
        if (std::ssize(open_) + node.depth > kDeepest) placed({}, mark).fail("values are nested too deeply");
        valuesLeft_ -= node.values;
        if (valuesLeft_ < 0 || node.bytes > bytesLeft_) {
            placed({}, mark).fail("its aliases repeat too many values");
        }
        bytesLeft_ -= node.bytes;
    }

    void add(Node node, const std::string& anchor, const yaml_mark_t& mark) {
        if (!anchor.empty()) anchors_[anchor] = node;
        if (open_.empty()) {
            root_ = std::move(node);
            return;
        }
        Open& parent = open_.back();
        parent.whole.depth = std::max(parent.whole.depth, node.depth);
        parent.whole.values += node.values;
        parent.whole.bytes += node.bytes;
        if (!parent.isMap) return parent.items.push_back(std::move(node.data));
        if (!parent.key) {
            // A key that is not a single value counts as an empty one.
            parent.key = node.key;
            parent.keyMark = mark;
            const std::string& key = *parent.key;
            if (std::ranges::count(parent.entries, key, &Data::Map::value_type::first) > 0) {
                placed({}, mark).fail("'" + key + "' is given twice");
            }
            return;
        }
        parent.entries.emplace_back(std::move(*parent.key), node.data.at(placed({}, parent.keyMark)));
        parent.key.reset();
    }

    std::shared_ptr<const std::string> file_;
    std::vector<Open> open_;
    std::map<std::string, Node> anchors_;
    std::optional<Node> root_;
    int valuesLeft_ = 0;
    std::size_t bytesLeft_ = 0;
};

namespace {

template <class T, class... Base>
bool parseWhole(std::string_view text, T& value, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

Data::Data(Node node) : node_(std::make_shared<const Node>(std::move(node))) {}

Data::Data(std::string text) : Data(Node{std::move(text)}) {}

Data::Data(const Rect& rect) : Data(list({number(rect.x), number(rect.y), number(rect.w), number(rect.h)})) {}

Data Data::number(double value) {
    char digits[64];
    return std::string(digits,
                       std::to_chars(digits, std::end(digits), value, std::chars_format::general, 9).ptr);
}

Data Data::list(List items) {
    return Data(Node{std::move(items)});
}

Data Data::map(Map entries) {
    return Data(Node{std::move(entries)});
}

Data Data::parse(const std::string& yaml, const std::string& name) {
    return YamlReader(name).read(yaml);
}

Data Data::load(const std::filesystem::path& file, const std::string& name) {
    // Thousands of times the largest file of the game.
    constexpr std::uintmax_t kLargest = 64 << 20;
    std::error_code error;
    // A pipe or a device in its place would be read for ever.
    if (!std::filesystem::is_regular_file(file, error)) throw DataError(name + ": cannot be read");
    if (std::filesystem::file_size(file, error) > kLargest) throw DataError(name + ": is too large");
    std::ifstream stream(file);
    if (!stream) throw DataError(name + ": cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();
    return parse(content.str(), name);
}

Data Data::at(const Data& source) const {
    Data copy = *this;
    copy.file_ = source.file_;
    copy.line_ = source.line_;
    return copy;
}

void Data::fail(const std::string& message) const {
    throw DataError(file_ ? *file_ + ":" + std::to_string(line_) + ": " + message : message);
}

Data::operator bool() const {
    return node_ != nullptr;
}

bool Data::isText() const {
    return node_ && std::holds_alternative<std::string>(node_->value);
}

bool Data::isList() const {
    return node_ && std::holds_alternative<List>(node_->value);
}

bool Data::isMap() const {
    return node_ && std::holds_alternative<Map>(node_->value);
}

const std::string& Data::text() const {
    if (!isText()) fail("expected a single value");
    return std::get<std::string>(node_->value);
}

bool Data::toBool() const {
    if (text() == "true" || text() == "on") return true;
    if (text() == "false" || text() == "off") return false;
    fail("expected true or false, not '" + text() + "'");
}

int Data::toInt() const {
    int value = 0;
    if (!parseWhole(text(), value)) fail("expected a whole number, not '" + text() + "'");
    return value;
}

float Data::toFloat() const {
    float value = 0;
    if (!parseWhole(text(), value)) fail("expected a number, not '" + text() + "'");
    return value;
}

std::vector<float> Data::toFloats(std::size_t count) const {
    std::vector<float> values;
    for (const Data& item : items()) values.push_back(item.toFloat());
    if (values.size() != count) fail("expected " + std::to_string(count) + " numbers");
    return values;
}

Vec2 Data::toVec2() const {
    const auto values = toFloats(2);
    return {values[0], values[1]};
}

Rect Data::toRect() const {
    const auto values = toFloats(4);
    return {values[0], values[1], values[2], values[3]};
}

Color Data::toColor() const {
    const std::string hex = text().size() == 7 ? text() + "ff" : text();
    std::uint32_t rgba = 0;
    if (hex.size() != 9 || hex[0] != '#' || !parseWhole(std::string_view(hex).substr(1), rgba, 16)) {
        fail("expected a colour such as \"#1d1420\", not '" + text() + "'");
    }
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Data::List Data::items() const {
    if (isList()) return std::get<List>(node_->value);
    return node_ ? List{*this} : List{};
}

const Data::Map& Data::entries() const {
    static const Map kEmpty;
    if (!node_) return kEmpty;
    if (!isMap()) fail("expected keys and values");
    return std::get<Map>(node_->value);
}

bool Data::has(std::string_view key) const {
    return std::ranges::count(entries(), key, &Map::value_type::first) > 0;
}

Data Data::operator[](std::string_view key) const {
    for (const auto& [name, value] : entries()) {
        if (name == key) return value;
    }
    return Data().at(*this);
}

Data Data::require(std::string_view key) const {
    Data value = (*this)[key];
    if (!value) fail("'" + std::string(key) + "' is missing");
    return value;
}

void Data::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [name, value] : entries()) {
        if (std::ranges::count(keys, name) == 0) value.fail("unknown key '" + name + "'");
    }
}

}  // namespace doors
