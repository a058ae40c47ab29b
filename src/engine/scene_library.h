#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/data.h"

namespace doors {

/// Finds scenes by name in assets/scenes.yaml and expands the templates that they use.
/// The file format is described in docs/scenes.md.
class SceneLibrary {
public:
    /// A template written in C++: from the `use` entry to the objects that stand for it.
    using Generator = std::function<Data::List(const Data& use)>;

    explicit SceneLibrary(std::filesystem::path assets) : assets_(std::move(assets)) {}

    void addGenerator(std::string name, Generator generator);

    std::vector<std::string> sceneNames();
    /// The scene's root objects, with no template left in them. Throws DataError.
    Data::List describe(const std::string& scene);
    /// The same for objects that are not in the catalogue.
    Data::List expand(const Data::List& objects) { return expand(objects, 0); }
    /// A YAML file under assets/, read again whenever it has changed on disk. A file that cannot be read is
    /// tried again only then too: until then, it throws KnownDataError with the same message.
    Data file(const std::string& path);

private:
    struct CachedFile {
        std::filesystem::file_time_type written;
        Data content;
        /// Why it cannot be read, if it cannot.
        std::string fault;
    };

    Data::List expand(const Data::List& objects, int depth);
    Data::List instantiate(const Data& use);
    Data fileNamedBy(const Data& where, const std::string& path);

    std::filesystem::path assets_;
    std::map<std::string, Generator> generators_;
    std::map<std::string, CachedFile> files_;
};

}  // namespace doors
