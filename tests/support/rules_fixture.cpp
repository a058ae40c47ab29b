/*
 * Builds a scene around the named component classes: a sample of each class lists its fields,
 * which are filled with the names of objects made for them or with picture layers. The objects
 * gather by name while the classes are read and reach the world in a single replaceScene. The flag
 * helpers work on the room that loadClasses remembers, so it has to run before them.
 */
#include "support/rules_fixture.h"

namespace doors {
namespace {

Data objectNamed(const std::string& name, Data::Map entries) {
    entries.emplace_back("name", name);
    return Data::map(std::move(entries));
}

Data dialNames(int count) {
    Data::List names;
    for (int dial = 0; dial < count; ++dial) names.emplace_back("Dial" + std::to_string(dial));
    return Data::list(names);
}

Data writePictures(const TempFolder& folder, int count) {
    // The count is part of the file name, so calls with different counts do not overwrite each
    // other: 36 gives values36.svg with the layers value0 to value35.
    const std::string file = "values" + std::to_string(count) + ".svg";
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9">)";
    Data::List sprites;
    for (int value = 0; value < count; ++value) {
        const std::string layer = "value" + std::to_string(value);
        svg += "<g id='" + layer + "'><rect width='9' height='9'/></g>";
        sprites.emplace_back((folder.path / file).string() + "#" + layer);
    }
    folder.write(file, svg + "</svg>");
    return Data::list(sprites);
}

}  // namespace

void RulesFixture::loadClasses(int room, const std::vector<std::string>& classNames, int dials,
                               int pictures) {
    room_ = room;
    const Data nowhere = Data::list({Data::number(kNowhere.x), Data::number(kNowhere.y)});
    const Data water = Data::map({{"clip", "audio/music/water.ogg"}});
    std::map<std::string, Data::Map> objects;

    for (const std::string& className : classNames) {
        const auto sample = world().registry().sample(className);
        Data::Map values;
        for (const Component::Field& field : sample->fields()) {
            if (field.name == "boxPicture") {
                values.emplace_back(field.name, writePictures(data, pictures));
            } else if (field.name == "boxButton") {
                values.emplace_back(field.name, dialNames(dials));
                for (const Data& dial : dialNames(dials).items()) objects[dial.text()] = {{"Picture", {}}};
            } else {
                // The value is the field's own name, which is also the name of the object made for
                // it. Classes that share a field name share that object, and the class read last
                // decides what it holds.
                values.emplace_back(field.name, field.name);
                objects[field.name] =
                    field.object ? Data::Map{{"position", nowhere}} : Data::Map{{"AudioSource", water}};
            }
        }
        // Every class is added to the one object Rules, so they all sit side by side there.
        objects["Rules"].emplace_back(className, Data::map(values));
    }

    Data::List scene;
    for (const auto& [name, entries] : objects) scene.push_back(objectNamed(name, entries));
    world().replaceScene("test", scene);
}

void RulesFixture::setOnly(const std::vector<int>& numbers) {
    flags().ResetFlags();
    for (const int flag : numbers) flags().set(flag);
}

std::vector<int> RulesFixture::flagsSet() {
    std::vector<int> numbers;
    for (int flag = 0; flag < flags().size(); ++flag) {
        if (flags().get(flag)) numbers.push_back(flag);
    }
    return numbers;
}

}  // namespace doors
