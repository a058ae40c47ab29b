/*
 * Reads scenes from YAML files and replaces each use of a template by the objects it stands for.
 * describe takes a scene's entry from the catalogue, and expand walks it, calling instantiate for
 * each "use" and expanding the result again. instantiate asks a generator or loads a template
 * file, collects its parameters in a Scope and substitutes them into the template's objects. File
 * contents go through one cache, checked against the time on disk at each request.
 */
#include "engine/scene_library.h"

#include <ranges>

namespace doors {
namespace {

constexpr const char* kCatalogue = "scenes.yaml";
// Levels of children and of templates count alike: roots are at depth 0, and an object at depth 41
// fails.
constexpr int kDeepestNesting = 40;

/// The values that $(name) and $(name.key.0) stand for inside one use of a template.
class Scope {
public:
    void define(const std::string& name, const Data& value) { values_[name] = value; }

    Data substitute(const Data& data) const {
        if (data.isText()) return substituteText(data.text(), data);
        if (data.isList()) {
            Data::List items;
            for (const Data& item : data.items()) {
                const Data value = substitute(item);
                // A parameter that is a list is spliced into the list around it.
                if (item.isText() && value.isList()) {
                    std::ranges::copy(value.items(), std::back_inserter(items));
                } else {
                    items.push_back(value);
                }
            }
            return Data::list(std::move(items)).at(data);
        }
        if (!data.isMap()) return data;
        Data::Map entries;
        for (const auto& [key, value] : data.entries()) {
            entries.emplace_back(substituteText(key, value).text(), substitute(value));
        }
        return Data::map(std::move(entries)).at(data);
    }

private:
    // From the right, so that in $(words.$(key)) the inner one goes first.
    Data substituteText(std::string text, const Data& where) const {
        // With key = 1, "$(words.$(key))" first becomes "$(words.1)" and then item 1 of words.
        // Starting with the last "$(" also means that the next ')' is its own.
        for (auto open = text.rfind("$("); open != std::string::npos; open = text.rfind("$(", open - 1)) {
            const auto close = text.find(')', open);
            if (close == std::string::npos) where.fail("'$(' is not closed");
            const Data value = lookUp(text.substr(open + 2, close - open - 2), where);
            // A text that is one placeholder and nothing else takes on the value itself, so lists
            // and maps pass through whole. Inside a longer text the value must be text.
            if (open == 0 && close == text.size() - 1) return value;
            text.replace(open, close - open + 1, value.text());
            // At 0, open - 1 would wrap round to npos and search the whole text again.
            if (open == 0) break;
        }
        return Data(std::move(text)).at(where);
    }

    Data lookUp(const std::string& path, const Data& where) const {
        Data value;
        for (const auto part : std::views::split(path, '.')) {
            const std::string key(part.begin(), part.end());
            // Only the first part meets an empty value, since an empty result fails below. It
            // picks the parameter, and later parts step into it: "rows.0.name" takes item 0 of
            // rows, then its name.
            if (!value) {
                if (values_.contains(key)) value = values_.at(key);
            } else if (value.isList()) {
                // A negative index becomes a huge one in the cast and so fails the range check
                // too.
                const auto index = static_cast<std::size_t>(Data(key).at(where).toInt());
                if (index >= value.items().size()) value.fail("this list is too short for $(" + path + ")");
                value = value.items()[index];
            } else {
                value = value.require(key);
            }
            if (!value) where.fail("unknown parameter '" + key + "'");
        }
        return value;
    }

    std::map<std::string, Data> values_;
};

}  // namespace

void SceneLibrary::addGenerator(std::string name, Generator generator) {
    generators_[std::move(name)] = std::move(generator);
}

// The time is taken before reading, so a file that changes during the load is read again at the
// next call. With the error code a missing file does not throw here; it gets the lowest file time,
// so its fault is remembered until the file appears.
Data SceneLibrary::file(const std::string& path) {
    std::error_code missing;
    const auto written = std::filesystem::last_write_time(assets_ / path, missing);
    CachedFile& cached = files_[path];
    if (cached.written == written && !cached.fault.empty()) throw KnownDataError(cached.fault);
    // A new entry has no content, so it is loaded whatever its time says.
    if (!cached.content || cached.written != written) {
        try {
            cached = {written, Data::load(assets_ / path, path), {}};
        } catch (const DataError& error) {
            cached = {written, {}, error.what()};
            throw;
        }
    }
    return cached.content;
}

Data SceneLibrary::fileNamedBy(const Data& where, const std::string& path) {
    // Checked here so that the error points at the entry naming the file.
    if (!std::filesystem::exists(assets_ / path)) where.fail("there is no file " + path);
    return file(path);
}

std::vector<std::string> SceneLibrary::sceneNames() {
    const Data catalogue = file(kCatalogue);
    std::vector<std::string> names;
    for (const auto& entry : catalogue.entries()) names.push_back(entry.first);
    return names;
}

Data::List SceneLibrary::describe(const std::string& scene) {
    const Data entry = file(kCatalogue)[scene];
    if (!entry) entry.fail("there is no scene '" + scene + "'");
    return expand(entry.items(), 0);
}

Data::List SceneLibrary::expand(const Data::List& objects, int depth) {
    Data::List expanded;
    for (const Data& object : objects) {
        if (depth > kDeepestNesting) object.fail("nested too deeply: does a template use itself?");
        if (object.has("use")) {
            // One use can become several objects or none, all put in its place. They are expanded
            // in turn because a template may use others.
            std::ranges::move(expand(instantiate(object), depth + 1), std::back_inserter(expanded));
        } else if (object.has("children")) {
            // Works on a copy of the entries and replaces only the children; the description
            // passed in stays as it was.
            Data::Map entries = object.entries();
            for (auto& [key, value] : entries) {
                if (key == "children") value = Data::list(expand(value.items(), depth + 1));
            }
            expanded.push_back(Data::map(std::move(entries)).at(object));
        } else {
            expanded.push_back(object);
        }
    }
    return expanded;
}

Data::List SceneLibrary::instantiate(const Data& use) {
    const std::string name = use["use"].text();
    // A generator wins over a template file of the same name and checks its own arguments.
    if (generators_.contains(name)) return generators_.at(name)(use);

    const Data source = fileNamedBy(use, "scenes/" + name + ".yaml");
    source.allowOnly({"params", "data", "objects"});
    const Data params = source["params"];
    for (const auto& [key, value] : use.entries()) {
        // Catches misspelt arguments, which would otherwise be silently ignored.
        if (key != "use" && !params.has(key)) value.fail("'" + name + "' has no parameter '" + key + "'");
    }

    Scope scope;
    for (const auto& [key, fallback] : params.entries()) {
        if (!use[key] && !fallback) use.fail("'" + name + "' needs the parameter '" + key + "'");
        // Defined in the order written, so a default can use the parameters before it: with size:
        // 10, a following "$(size)" gives 10. An argument is taken as it is, for an enclosing
        // template has already filled in its placeholders.
        scope.define(key, use[key] ? use[key] : scope.substitute(fallback));
    }
    const Data files = source["data"];
    for (const auto& [key, path] : files.entries()) {
        // The path may contain parameters, so this comes after them. A file's content then serves
        // under its key like any parameter, and replaces one of the same name.
        scope.define(key, fileNamedBy(path, scope.substitute(path).text()));
    }
    return scope.substitute(source.require("objects")).items();
}

}  // namespace doors
