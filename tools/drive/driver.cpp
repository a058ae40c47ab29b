/*
 * Runs text commands against a headless game and answers each in JSON. A line is split by
 * Arguments, its first word picks a method from a table, and that method may put its own result in
 * answer_ before addState adds the scene, panels, flags and sounds. A std::runtime_error on the
 * way replaces the whole answer with its message. The game and the sounds not yet reported are
 * kept from one command to the next.
 */
#include "drive/driver.h"

#include "engine/reach.h"
#include "engine/widgets/button.h"
#include "framework/audio_manager.h"
#include "framework/flag_store.h"
#include "framework/room_geometry.h"
#include "framework/room_names.h"

namespace doors {
namespace {

using nlohmann::json;

constexpr double kLongestWait = 24 * 60 * 60;

// Goes by the start of the scene's name, and gives nothing for a scene outside the rooms, such as
// splash.
std::optional<int> roomOf(const std::string& scene) {
    for (int room = kFirstRoom; room <= kLastRoom; ++room) {
        if (scene.starts_with(roomName(room, ""))) return room;
    }
    return std::nullopt;
}

json setFlags(const World& world, const std::string& storeClass) {
    json flags = json::array();
    const FlagStore* store = FlagStore::Instance(world, storeClass);
    // Without a store the loop never runs and the list stays empty. Flags come out in ascending
    // order.
    for (int flag = 0; store && flag < store->size(); ++flag) {
        if (store->get(flag)) flags.push_back(flag);
    }
    return flags;
}

json stageShown(const World& world, int room) {
    const SceneObject* panel = world.findObject("PanelRooms");
    const auto stage = panel ? geometryOf(room).stageAt(panel->position()) : std::nullopt;
    // An empty json is null: the answer when the scene has no such panel or the panel stands at no
    // stage.
    return stage ? json(*stage) : json();
}

json closeUpShown(const World& world, int room) {
    const SceneObject* panel = world.findObject("PanelItems");
    const auto closeUp = panel ? geometryOf(room).closeUpAt(panel->position()) : std::nullopt;
    // Item 3 with look 2 becomes "3_2".
    return closeUp ? json(std::to_string(closeUp->item) + "_" + std::to_string(closeUp->look)) : json();
}

}  // namespace

Driver::Driver(HeadlessOptions options) : game_(std::move(options)) {
    enter(kFirstScene);
    // Looked up after the first scene has been entered, since the manager comes from the world's
    // scene. If there is none, no sounds are noted.
    if (auto* audio = AudioManager::Instance(game_.world)) {
        audio->listen([this](int sound) { sounds_.push_back(sound); });
    }
}

json Driver::run(const std::string& line) {
    static const std::map<std::string, void (Driver::*)(Arguments&)> kCommands = {
        {"load", &Driver::load},     {"flags", &Driver::flags},     {"call", &Driver::call},
        {"wait", &Driver::wait},     {"tap", &Driver::tap},         {"taps", &Driver::taps},
        {"field", &Driver::field},   {"shot", &Driver::shot},       {"drag", &Driver::drag},
        {"scroll", &Driver::scroll}, {"back", &Driver::back},       {"pause", &Driver::pause},
        {"resume", &Driver::resume}, {"offline", &Driver::offline},
    };
    try {
        Arguments arguments(line);
        const std::string name = arguments.word("a command");
        if (!kCommands.contains(name)) throw std::runtime_error("unknown command '" + name + "'");
        // Starts each known command with a clean answer, so nothing from the last one, such as its
        // taps, leaks in.
        answer_ = json::object();
        (this->*kCommands.at(name))(arguments);
        // Added after the command, so the answer shows its effects. When the command throws, this
        // is skipped and the noted sounds wait for the next good answer.
        addState();
        return answer_;
    } catch (const std::runtime_error& error) {
        return {{"error", error.what()}};
    }
}

void Driver::addState() {
    const World& world = game_.world;
    const auto room = roomOf(world.sceneName());
    answer_["scene"] = world.sceneName();
    answer_["stage"] = room ? stageShown(world, *room) : json();
    answer_["closeup"] = room ? closeUpShown(world, *room) : json();
    answer_["flags"] = room ? setFlags(world, flagStoreClass(*room)) : json::array();
    answer_["global"] = setFlags(world, FlagStore::kClassName);
    answer_["sounds"] = std::exchange(sounds_, {});
}

void Driver::enter(const std::string& scene) {
    // The description is made before replaceScene is entered, so a name that makes describe throw
    // leaves the present scene standing.
    game_.world.replaceScene(scene, game_.world.scenes().describe(scene));
    game_.step();
}

Component& Driver::componentOf(const std::string& className) const {
    // The world's own lookup goes first; the scan after it also accepts any other living component
    // of that class, so a command can reach one the lookup passes over.
    if (Component* active = game_.world.findComponent(className)) return *active;
    for (Component* component : game_.world.components()) {
        if (component->alive() && component->className() == className) return *component;
    }
    throw std::runtime_error("this scene has no component '" + className + "'");
}

// Each command reads all of its arguments before it changes anything.

void Driver::load(Arguments& arguments) {
    enter(arguments.rest("a scene"));
}

void Driver::flags(Arguments& arguments) {
    const std::string room = arguments.word("a room or 'global'");
    // The word is wrapped in Arguments again to get the same strict number check: "17" passes,
    // "17x" is refused.
    const std::string storeClass =
        room == "global" ? FlagStore::kClassName : flagStoreClass(Arguments(room).integer());
    auto& store = dynamic_cast<FlagStore&>(componentOf(storeClass));
    std::vector<int> flags;
    while (!arguments.empty()) {
        const int flag = flags.emplace_back(arguments.integer());
        // Checked while reading, before the reset below: "flags 17 1 256" with a bad 256 must not
        // clear the store or set flag 1.
        if (flag < 0 || flag >= store.size())
            throw std::runtime_error("there is no flag " + std::to_string(flag));
    }
    // The list replaces the old flags, so a command with no numbers clears the store.
    store.ResetFlags();
    for (const int flag : flags) store.set(flag);
}

void Driver::call(Arguments& arguments) {
    const auto [className, method] = arguments.member();
    arguments.finish();
    Component& component = componentOf(className);
    // Turns an unknown name into an error answer before anything is called. The command runs no
    // frame of its own.
    if (!component.findMethod(method))
        throw std::runtime_error(className + " has no method '" + method + "'");
    component.call(method);
}

void Driver::wait(Arguments& arguments) {
    const double seconds = arguments.number();
    arguments.finish();
    // Both comparisons would be false for NaN, but number() has already refused it.
    if (seconds < 0 || seconds > kLongestWait)
        throw std::runtime_error("a wait lasts from 0 seconds to a day");
    game_.wait(seconds);
}

void Driver::tap(Arguments& arguments) {
    const Vec2 point = arguments.point();
    arguments.finish();
    game_.tap(point);
}

void Driver::taps(Arguments& arguments) {
    arguments.finish();
    json& taps = answer_["taps"] = json::array();
    for (const auto& [control, box, free] : measureReach(game_.world)) {
        const auto* button = dynamic_cast<const Button*>(control);
        // A button with no free part cannot be tapped, so it is not offered.
        if (!button || free.empty()) continue;
        json calls = json::array();
        for (const Call& call : button->calls()) {
            if (call.component) calls.push_back(call.label);
        }
        // The point is the middle of the free part, cut to whole numbers, and can be fed back to
        // tap. The size is that of the whole box, rounded, so the point need not be its centre.
        taps.push_back({{"x", static_cast<int>(free.centre().x)},
                        {"y", static_cast<int>(free.centre().y)},
                        {"w", std::lround(box.w)},
                        {"h", std::lround(box.h)},
                        {"calls", calls}});
    }
}

void Driver::field(Arguments& arguments) {
    const auto [className, name] = arguments.member();
    // Stays empty when the word is left out, and the command then only reads the object.
    std::optional<bool> active;
    if (!arguments.empty()) active = arguments.onOrOff();
    arguments.finish();

    const Component::Field* field = componentOf(className).findField(name);
    // Three cases share this error: no such field, a field of another kind, and an object field
    // that holds nothing.
    if (!field || !field->object || !*field->object) {
        throw std::runtime_error(className + " has no scene object in a field '" + name + "'");
    }
    SceneObject& object = **field->object;
    if (active) object.setActive(*active);
    // Read after the change, so "off" answers with active false.
    answer_["field"] = {{"active", object.active()}, {"x", object.position().x}, {"y", object.position().y}};
}

void Driver::shot(Arguments& arguments) {
    const std::string file = arguments.rest("a file");
    if (!game_.platform.graphics.capture(game_.world.picture(), file)) {
        throw std::runtime_error("cannot write " + file);
    }
}

void Driver::drag(Arguments& arguments) {
    constexpr int kSteps = 10;
    const Vec2 from = arguments.point();
    const Vec2 to = arguments.point();
    arguments.finish();
    game_.world.press(from);
    // Moves in ten equal parts and ends exactly on the target: from x 0 to 100 it visits 10, 20
    // and so on to 100. The 1.0f keeps the division from being done in integers, which would give
    // 0 until the last step. No frame runs between the moves, only one after the release.
    for (int step = 1; step <= kSteps; ++step) game_.world.drag(from + (to - from) * (1.0f * step / kSteps));
    game_.world.release(to);
    game_.step();
}

void Driver::scroll(Arguments& arguments) {
    const Vec2 point = arguments.point();
    const int notches = arguments.integer();
    arguments.finish();
    game_.world.scroll(point, notches);
    game_.step();
}

void Driver::back(Arguments& arguments) {
    arguments.finish();
    game_.world.pressBackKey();
    game_.step();
}

void Driver::pause(Arguments& arguments) {
    arguments.finish();
    // Runs no frame, unlike back and scroll; a later wait lets the game go on.
    game_.world.setPaused(true);
}

void Driver::resume(Arguments& arguments) {
    arguments.finish();
    game_.world.setPaused(false);
}

void Driver::offline(Arguments& arguments) {
    const bool offline = arguments.onOrOff();
    arguments.finish();
    // The platform stores the opposite sense, so "offline on" makes reachable false.
    game_.platform.reachable = !offline;
}

}  // namespace doors
