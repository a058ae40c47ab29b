#include "engine/data.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <variant>

namespace doors {

struct Data::Node {
    std::variant<std::string, List, Map> value;
};

class YamlReader {
public:
    explicit YamlReader(const std::string& name) : file_(std::make_shared<const std::string>(name)) {}

    Data read(const std::string& yaml) const {
        try {
            return convert(YAML::Load(yaml));
        } catch (const YAML::Exception& error) {
            placed({}, error.mark).fail(error.msg);
        }
    }

private:
    Data placed(Data data, const YAML::Mark& mark) const {
        data.file_ = file_;
        data.line_ = std::max(mark.line, 0) + 1;
        return data;
    }

    Data convert(const YAML::Node& node) const {
        if (node.IsScalar()) return placed(node.Scalar(), node.Mark());
        if (node.IsSequence()) {
            Data::List items;
            for (const auto& item : node) items.push_back(convert(item));
            return placed(Data::list(std::move(items)), node.Mark());
        }
        if (!node.IsMap()) return placed({}, node.Mark());

        Data::Map entries;
        for (const auto& entry : node) {
            const std::string& key = entry.first.Scalar();
            if (std::ranges::count(entries, key, &Data::Map::value_type::first) > 0) {
                placed({}, entry.first.Mark()).fail("'" + key + "' is given twice");
            }
            entries.emplace_back(key, placed(convert(entry.second), entry.first.Mark()));
        }
        return placed(Data::map(std::move(entries)), node.Mark());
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
