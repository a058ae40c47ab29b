#pragma once

#include <gtest/gtest.h>

#include "app/headless_game.h"
#include "framework/flag_store.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace doors {

/// A fixture: the real game on a data folder of its own, with every singleton present and no other scene.
/// A test fails if it leaves a logged error that it has not taken.
class TestGame : public ::testing::Test {
protected:
    TestGame() { restart(); }
    ~TestGame() override;

    /// Ends the app and starts it again on the same saves. `options.data` is filled in.
    void restart(HeadlessOptions options = {});

    HeadlessGame& game() { return *game_; }
    HeadlessPlatform& platform() { return game_->platform; }
    World& world() { return game_->world; }

    /// Loads a scene of assets/scenes.yaml and runs one frame.
    bool load(const std::string& scene) { return game_->load(scene); }
    /// Loads a YAML list of objects, which may use templates, and runs no frame. Throws DataError.
    void loadYaml(const std::string& yaml, const std::string& sceneName = "test");

    void step() { game_->step(); }
    void wait(double seconds) { game_->wait(seconds); }
    void tap(Vec2 point) { game_->tap(point); }
    /// Taps the middle of an object.
    void tapOn(const std::string& name) { tap(object(name).boxOnCanvas().centre()); }
    /// Runs "Class.Method", and no frame.
    void call(const std::string& classAndMethod);

    /// These find inactive ones too, and throw if there is none.
    SceneObject& object(const std::string& name);
    template <class T = Component>
    T& component(const std::string& className) {
        return dynamic_cast<T&>(findComponent(className));
    }
    FlagStore& globalFlags() { return component<FlagStore>(FlagStore::kClassName); }
    FlagStore& roomFlags(int room);

    /// What has been played or logged as an error since these were last asked.
    std::vector<int> takeSounds() { return std::exchange(sounds_, {}); }
    std::vector<std::string> takeErrors() { return std::exchange(log.errors, {}); }

    LogCapture log;
    TempFolder data;

private:
    Component& findComponent(const std::string& className);

    std::vector<int> sounds_;
    std::unique_ptr<HeadlessGame> game_;
};

}  // namespace doors
