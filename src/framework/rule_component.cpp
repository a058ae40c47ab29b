/*
 * Turns the rule tables into callable methods. Binding goes from clauses to action lists to single
 * actions, and each level returns a closure that holds the closures of the level below. Fields
 * must be declared before the rules that name them, since binding looks them up in objects_ and
 * audioSources_. The closures keep this, or addresses inside those maps, and so must not outlive
 * the component. Flags are tested only when a rule runs.
 */
#include "framework/rule_component.h"

#include <algorithm>
#include <stdexcept>

#include "framework/room_names.h"

namespace doors {
namespace {

[[noreturn]] void failOnUnknown(const std::string& what) {
    throw std::logic_error("a rule names " + what + ", which does not exist");
}

template <class Map>
auto& declared(Map& fields, std::string_view name) {
    // Uses find and not operator[], which would create an empty field for a misspelled name. The
    // maps' transparent comparison lets it search by string_view.
    const auto found = fields.find(name);
    if (found == fields.end()) failOnUnknown("the field " + std::string(name));
    return found->second;
}

}  // namespace

// An unknown room already throws here, from geometryOf. flags_ is the store of this room, while
// globalFlags_ uses the default class.
RuleComponent::RuleComponent(int room) : geometry_(geometryOf(room)), flags_(*this, flagStoreClass(room)) {}

Ref<SceneObject>& RuleComponent::objectField(const std::string& name) {
    // operator[] creates the empty reference on first use. A map does not move its elements as it
    // grows, so bound rules and slot lists can keep its address.
    field(name, objects_[name]);
    return objects_[name];
}

void RuleComponent::objectFields(const Fields& fields) {
    for (const FieldNames& names : fields) {
        for (const std::string& name : names.expand()) objectField(name);
    }
}

RuleComponent::SlotObjects RuleComponent::slotFields(const std::string& stem) {
    SlotObjects slots{};
    for (int item = 1; item <= kItemCount; ++item)
        slots[item - 1] = &objectField(stem + std::to_string(item));
    return slots;
}

void RuleComponent::audioField(const std::string& name) {
    field(name, audioSources_[name]);
}

// The clauses are bound during this call, so a wrong field name fails here and not when the
// handler runs.
void RuleComponent::publicHandlers(const Handlers& handlers) {
    for (const Handler& handler : handlers) method(std::string(handler.name), bind(handler.clauses));
}

void RuleComponent::privateHandlers(const Handlers& handlers) {
    for (const Handler& handler : handlers) privateMethod(std::string(handler.name), bind(handler.clauses));
}

void RuleComponent::stageMethod(int stage) {
    method(geometry_.stageMethod(stage), bindStage(stage));
}

void RuleComponent::closeUpMethods() {
    for (const CloseUp closeUp : geometry_.closeUps()) {
        method(RoomGeometry::closeUpMethod(closeUp), bindCloseUp(closeUp));
    }
}

bool RuleComponent::holds(const Guard& guard) const {
    const auto passes = [this](FlagTest test) { return flags_->get(test.flag) == test.set; };
    // With no tests, all_of is true and any_of is false: an empty guard holds, but an empty one
    // with any set does not.
    return guard.any ? std::ranges::any_of(guard.tests, passes) : std::ranges::all_of(guard.tests, passes);
}

RuleComponent::Rule RuleComponent::bind(const Clauses& clauses) {
    std::vector<std::pair<Guard, Rule>> bound;
    // The guard is copied into the closure, so the table itself may be gone by the time the rule
    // runs.
    for (const Clause& clause : clauses) bound.emplace_back(clause.guard, bind(clause.actions));
    return [this, bound = std::move(bound)] {
        for (const auto& [guard, perform] : bound) {
            // Returning after the first match matters when its actions change flags. If the first
            // clause needs flag 5 and clears it, a second clause that needs it clear does not also
            // run.
            if (holds(guard)) return perform();
        }
    };
}

RuleComponent::Rule RuleComponent::bind(const Actions& actions) {
    std::vector<Rule> bound;
    for (const Action& action : actions) bound.push_back(bind(action));
    return [bound = std::move(bound)] {
        // An exception from one action, such as a flag number out of range, skips the actions
        // after it.
        for (const Rule& perform : bound) perform();
    };
}

RuleComponent::Rule RuleComponent::bind(const Action& action) {
    using Kind = Action::Kind;
    // Copied out so that the closures do not refer to action, which may be a temporary. The name
    // still points at the table's string literal.
    const int number = action.number;
    const std::string_view name = action.name;
    // clang-format off
    switch (action.kind) {
        case Kind::Set:         return [this, number] { flags_->set(number); };
        case Kind::Clear:       return [this, number] { flags_->set(number, false); };
        case Kind::MarkCleared: return [this, number] { globalFlags_->set(number); };
        case Kind::Sound:       return [this, number] { playSound(number); };
        case Kind::Stage:       return bindStage(number);
        case Kind::CloseUp:     return bindCloseUp({number, action.look});
        // A first number of 0 makes the name stand for itself, with no number added.
        case Kind::Show:        return bindActive({name, 0, 0}, true);
        case Kind::Hide:        return bindActive({name, 0, 0}, false);
        case Kind::ShowEach:    return bindActive({name, 1, number}, true);
        // Equal bounds give one name: item 3 hides Waku3.
        case Kind::HideFrame:   return bindActive({"Waku", number, number}, false);
        case Kind::Raise:       return bindRaise(action);
        case Kind::Play:        return bindAudio(name, &AudioSource::play);
        case Kind::Stop:        return bindAudio(name, &AudioSource::stop);
        // The method name is passed on only when the rule runs, so a handler may call one that is
        // declared after it. It is not checked during binding.
        case Kind::Call:        return [this, name] { call(name); };
        case Kind::Later:       return [this, action] { callLater(action.name, action.delay); };
        case Kind::Fade:        return [this, action] { fader_->LoadLevel(std::string(action.name), action.duration); };
        case Kind::SaveRoom:    return [this] { flags_->save(); };
        case Kind::SaveGlobal:  return [this] { globalFlags_->save(); };
        case Kind::DestroySelf: return [this] { destroy(); };
    }
    // clang-format on
    failOnUnknown("a kind of action");
}

RuleComponent::Rule RuleComponent::bindStage(int stage) {
    if (!geometry_.hasStage(stage)) failOnUnknown("stage " + std::to_string(stage));
    // The position is computed once, here. The field is captured by reference and read at each
    // run, so the object it refers to may be set after binding.
    return [&strip = declared(objects_, "PanelRooms"), position = geometry_.stagePosition(stage)] {
        strip->setPosition(position);
    };
}

RuleComponent::Rule RuleComponent::bindCloseUp(CloseUp closeUp) {
    // This must come before closeUpPosition, which does not check its argument.
    if (!geometry_.hasCloseUp(closeUp)) failOnUnknown("the close-up " + RoomGeometry::closeUpMethod(closeUp));
    return [&panel = declared(objects_, "PanelItems"), position = geometry_.closeUpPosition(closeUp)] {
        panel->setPosition(position);
    };
}

RuleComponent::Rule RuleComponent::bindActive(const FieldNames& names, bool active) {
    std::vector<const Ref<SceneObject>*> targets;
    for (const std::string& name : names.expand()) targets.push_back(&declared(objects_, name));
    return [targets = std::move(targets), active] {
        for (const Ref<SceneObject>* target : targets) (*target)->setActive(active);
    };
}

RuleComponent::Rule RuleComponent::bindRaise(const Action& action) {
    return [this, &target = declared(objects_, action.name), action] {
        // Keeps the x that the object has when the rule runs, before the delay, and replaces only
        // the height.
        const Vec2 top{target->position().x, static_cast<float>(action.number)};
        world().schedule().moveTo(*target, top, action.duration, action.delay);
    };
}

RuleComponent::Rule RuleComponent::bindAudio(std::string_view name, void (AudioSource::*operation)()) {
    // The member pointer lets playing and stopping share this function; the source is read from
    // its field at each run.
    return [&source = declared(audioSources_, name), operation] { std::invoke(operation, *source); };
}

}  // namespace doors
