#pragma once

#include <functional>
#include <map>

#include "framework/audio_manager.h"
#include "framework/fade_manager.h"
#include "framework/flag_store.h"
#include "framework/room_geometry.h"
#include "framework/rules.h"

namespace doors {

/// Base of the components that act on one room's flags. A subclass declares its fields and then turns its
/// table into methods. Field names are resolved at that point, so running a rule looks nothing up; a rule
/// that names a field, stage or close-up that does not exist throws std::logic_error there.
class RuleComponent : public Component {
protected:
    using Rule = std::function<void()>;
    /// One object per item, item 1 first.
    using SlotObjects = std::array<Ref<SceneObject>*, kItemCount>;

    explicit RuleComponent(int room);

    Ref<SceneObject>& objectField(const std::string& name);
    void objectFields(const Fields& fields);
    /// Declares `stem`1 to `stem`10.
    SlotObjects slotFields(const std::string& stem);
    void audioField(const std::string& name);

    Rule bind(const Action& action);
    Rule bind(const Actions& actions);
    Rule bind(const Clauses& clauses);
    void publicHandlers(const Handlers& handlers);
    void privateHandlers(const Handlers& handlers);
    void stageMethod(int stage);
    /// Declares one method for each close-up of the room.
    void closeUpMethods();

    const RoomGeometry& geometry() const { return geometry_; }
    FlagStore& flags() const { return *flags_; }
    bool holds(const Guard& guard) const;
    void playSound(int number) const { audio_->PlaySE(number); }

private:
    Rule bindStage(int stage);
    Rule bindCloseUp(CloseUp closeUp);
    Rule bindActive(const FieldNames& names, bool active);
    Rule bindRaise(const Action& action);
    Rule bindAudio(std::string_view name, void (AudioSource::*operation)());

    const RoomGeometry& geometry_;
    std::map<std::string, Ref<SceneObject>, std::less<>> objects_;
    std::map<std::string, Ref<AudioSource>, std::less<>> audioSources_;
    Singleton<FlagStore> flags_;
    Singleton<FlagStore> globalFlags_{*this};
    Singleton<AudioManager> audio_{*this};
    Singleton<FadeManager> fader_{*this};
};

}  // namespace doors
