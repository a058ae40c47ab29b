#pragma once

#include "support/test_game.h"

namespace doors {

using Events = std::vector<std::string>;

/// Notes what happens to it as "tag event". Its public methods are Ping, Vanish, Demolish and Fail.
class Probe : public Component {
public:
    explicit Probe(Events* events) : events_(*events) {
        field("tag", tag_);
        optionalField("other", other_);
        method("Ping", [this] { note("ping"); });
        method("Vanish", [this] {
            destroy();
            note("vanished");
        });
        method("Demolish", [this] {
            other_->destroy();
            note("demolished");
        });
        method("Fail", [] { throw OperationError("it failed"); });
        privateMethod("Again", [this] {
            note("again");
            callLater("Again", 0);
        });
    }

    void note(const std::string& event) { events_.push_back(tag_ + " " + event); }

    bool notesUpdates = false;

private:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onStart() override { note("start"); }
    void onPause(bool pausing) override { note(pausing ? "pause" : "resume"); }
    void onUpdate() override {
        if (notesUpdates) note("update");
    }

    Events& events_;
    std::string tag_;
    Ref<SceneObject> other_;
};

/// A game whose scenes can hold a Probe.
class ProbedGame : public TestGame {
protected:
    ProbedGame() { world().registry().add<Probe>("Probe", &events_); }

    /// Loads objects, runs their first frame and forgets the events so far.
    void begin(const std::string& yaml) {
        loadYaml(yaml);
        step();
        events_.clear();
    }
    Probe& probe(const std::string& name) { return *object(name).find<Probe>(); }
    Events takeEvents() { return std::exchange(events_, {}); }

private:
    Events events_;
};

}  // namespace doors
