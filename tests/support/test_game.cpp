/*
 * Starts the headless game on the fixture's data folder and finds objects and components in it by
 * name. A restart replaces the game but keeps the folder, and then loads the singletons, which the
 * sound listener and the flag stores need.
 */
#include "support/test_game.h"

#include <gmock/gmock.h>

#include "framework/audio_manager.h"
#include "framework/room_names.h"

namespace doors {

TestGame::~TestGame() {
    // Runs after a derived fixture's destructor, so errors logged there count too.
    EXPECT_THAT(log.errors, ::testing::IsEmpty());
}

void TestGame::restart(HeadlessOptions options) {
    options.data = data.path;
    // The old game must be gone before the new one opens the same folder; assigning alone would
    // build the new one first.
    game_.reset();
    game_ = std::make_unique<HeadlessGame>(std::move(options));
    loadYaml("[{use: singletons}]");
    component<AudioManager>(AudioManager::kClassName).listen([this](int sound) { sounds_.push_back(sound); });
}

void TestGame::loadYaml(const std::string& yaml, const std::string& sceneName) {
    world().replaceScene(sceneName, world().scenes().expand(Data::parse(yaml, "test.yaml").items()));
}

void TestGame::call(const std::string& classAndMethod) {
    const auto dot = classAndMethod.find('.');
    findComponent(classAndMethod.substr(0, dot)).call(classAndMethod.substr(dot + 1));
}

SceneObject& TestGame::object(const std::string& name) {
    SceneObject* found = world().objectsByName()[name];
    if (!found) throw std::runtime_error("there is no object " + name);
    return *found;
}

Component& TestGame::findComponent(const std::string& className) {
    for (Component* component : world().components()) {
        if (component->alive() && component->className() == className) return *component;
    }
    throw std::runtime_error("there is no component " + className);
}

FlagStore& TestGame::roomFlags(int room) {
    return component<FlagStore>(flagStoreClass(room));
}

}  // namespace doors
