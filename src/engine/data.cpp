#include "engine/data.h"

#include <yaml.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <variant>

namespace doors {

struct Data::Node {
    std::variant<std::string, List, Map> value;
};

/// Reads through libyaml's document loader, which gives each node the place where it starts. An alias is
/// read as a copy of its anchor, so the depth and the number of values read are bounded: an alias that holds
/// itself, or aliases of aliases, would otherwise take all memory.
class YamlReader {
public:
    explicit YamlReader(const std::string& name) : file_(std::make_shared<const std::string>(name)) {}

    Data read(const std::string& yaml) const {
        Parser parser;
        yaml_parser_set_input_string(&parser.state, reinterpret_cast<const unsigned char*>(yaml.data()),
                                     yaml.size());
        Document document;
        if (!yaml_parser_load(&parser.state, &document.state)) {
            placed({}, parser.state.problem_mark)
                .fail(parser.state.problem ? parser.state.problem : "unreadable");
        }
        document.loaded = true;
        const yaml_node_t* root = yaml_document_get_root_node(&document.state);
        int valuesLeft = kMostValues;
        return root ? convert(document.state, *root, 0, valuesLeft) : placed({}, {});
    }

private:
    /// Far beyond what any file of the game needs: the largest is 20 kB, which cannot hold 20,000 values.
    static constexpr int kDeepest = 64;
    static constexpr int kMostValues = 100'000;

    struct Parser {
        Parser() { yaml_parser_initialize(&state); }
        Parser(const Parser&) = delete;
        ~Parser() { yaml_parser_delete(&state); }
        yaml_parser_t state;
    };
    struct Document {
        Document() = default;
        Document(const Document&) = delete;
        ~Document() {
            if (loaded) yaml_document_delete(&state);
        }
        yaml_document_t state{};
        bool loaded = false;
    };

    Data placed(Data data, const yaml_mark_t& mark) const {
        data.file_ = file_;
        data.line_ = static_cast<int>(mark.line) + 1;
        return data;
    }

    /// As YAML has it, an empty plain value or a tilde or null is no value at all.
    static bool isNull(const yaml_node_t& node) {
        if (node.data.scalar.style != YAML_PLAIN_SCALAR_STYLE) return false;
        static constexpr std::string_view kNulls[] = {"", "~", "null", "Null", "NULL"};
        return std::ranges::count(kNulls, textOf(node)) > 0;
    }

    static std::string_view textOf(const yaml_node_t& node) {
        return {reinterpret_cast<const char*>(node.data.scalar.value), node.data.scalar.length};
    }

    static const yaml_node_t& nodeAt(yaml_document_t& document, int index) {
        return *yaml_document_get_node(&document, index);
    }

    Data convert(yaml_document_t& document, const yaml_node_t& node, int depth, int& valuesLeft) const {
        if (depth > kDeepest) placed({}, node.start_mark).fail("values are nested too deeply");
        if (--valuesLeft < 0) placed({}, node.start_mark).fail("its aliases repeat too many values");
        switch (node.type) {
            case YAML_SCALAR_NODE:
                return placed(isNull(node) ? Data() : Data(std::string(textOf(node))), node.start_mark);
            case YAML_SEQUENCE_NODE: {
                Data::List items;
                for (const yaml_node_item_t* item = node.data.sequence.items.start;
                     item != node.data.sequence.items.top; ++item) {
                    items.push_back(convert(document, nodeAt(document, *item), depth + 1, valuesLeft));
                }
                return placed(Data::list(std::move(items)), node.start_mark);
            }
            case YAML_MAPPING_NODE:
                return placed(Data::map(entriesOf(document, node, depth, valuesLeft)), node.start_mark);
            default:
                return placed({}, node.start_mark);
        }
    }

    Data::Map entriesOf(yaml_document_t& document, const yaml_node_t& node, int depth,
                        int& valuesLeft) const {
        Data::Map entries;
        for (const yaml_node_pair_t* pair = node.data.mapping.pairs.start;
             pair != node.data.mapping.pairs.top; ++pair) {
            const yaml_node_t& keyNode = nodeAt(document, pair->key);
            const std::string key(keyNode.type == YAML_SCALAR_NODE ? textOf(keyNode) : std::string_view());
            if (std::ranges::count(entries, key, &Data::Map::value_type::first) > 0) {
                placed({}, keyNode.start_mark).fail("'" + key + "' is given twice");
            }
            entries.emplace_back(
                key, placed(convert(document, nodeAt(document, pair->value), depth + 1, valuesLeft),
                            keyNode.start_mark));
        }
        return entries;
    }

    std::shared_ptr<const std::string> file_;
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
