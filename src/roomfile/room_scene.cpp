/*
 * Turns a loaded RoomFile into the one Data tree that fills the "room" template. The generator
 * registered at the end loads the file and hands it to SceneWriter, which checks the locks, writes
 * the content of the views and then adds icons, switchable objects and the rule components found
 * in the registry. These parts meet by name: a dial, tap or icon layer is named through the
 * room_object helpers, and a component's field holds the name of the object that it switches, so a
 * name must be formed alike wherever it is used.
 */
#include "roomfile/room_scene.h"

#include <cmath>
#include <span>

#include "engine/reach.h"
#include "framework/flag_followers.h"
#include "framework/room_names.h"
#include "roomfile/call_words.h"

namespace doors {
namespace {

constexpr const char* kSharedDigits = "rooms/shared/digits.svg";
constexpr const char* kWater = "Water";

Data names(const std::vector<std::string>& list) {
    return Data::list({list.begin(), list.end()});
}

Data toData(const Gate& gate) {
    return Data::map({{"with", names(gate.with)}, {"without", names(gate.without)}});
}

Data toData(Vec2 position) {
    return Data::list({Data::number(position.x), Data::number(position.y)});
}

Data spriteOf(const std::string& file, const std::vector<std::string>& layers, const Rect& camera) {
    return Data::map({{"file", file}, {"layers", names(layers)}, {"camera", camera}});
}

/// The fields of a Picture that shows these layers of a view.
Data pictureOf(const View& view, std::span<const View::Layer> layers) {
    // Entries with the same id become one sprite layer with several gates: a lamp in two frames
    // gives one id and two gates under `switched`. Comparing with the last id is enough, because
    // readView adds a layer's frames one after another. A layer whose gate is open gets no entry
    // there.
    std::vector<std::string> ids;
    std::map<std::string, Data::List> gates;
    for (const auto& [id, gate] : layers) {
        if (ids.empty() || ids.back() != id) ids.push_back(id);
        if (!gate.open()) gates[id].push_back(toData(gate));
    }
    Data::Map switched;
    for (auto& [id, list] : gates) switched.emplace_back(id, Data::list(std::move(list)));
    return Data::map({{"sprite", spriteOf(view.file, ids, view.camera)}, {"switched", Data::map(switched)}});
}

/// Cut to the viewport, then grown to a finger's size, in whole units.
Rect tapArea(const Rect& box, const Rect& viewport) {
    // In a close-up, which starts at x 90, an element at x 80 and 200 wide is seen from 90 to 280,
    // so its area is 190 wide unless the smallest tap is larger. An area that had to grow is
    // pushed back inside the viewport by the clamp, which needs w and h to be no larger than the
    // viewport.
    const Rect seen = box.intersection(viewport);
    const float w = std::max(std::round(seen.w), kSmallestTap);
    const float h = std::max(std::round(seen.h), kSmallestTap);
    return {std::clamp(std::round(seen.centre().x - w / 2), viewport.x, viewport.right() - w),
            std::clamp(std::round(seen.centre().y - h / 2), viewport.y, viewport.bottom() - h), w, h};
}

std::string dialName(const LockLayout& lock, std::size_t dial) {
    return room_object::dial(lock.className, dial);
}

class SceneWriter {
public:
    // The writer keeps references to the world and the file, so both must outlive it.
    SceneWriter(World& world, const RoomFile& file)
        : world_(world), file_(file), geometry_(geometryOf(file.room)), words_(world.registry(), file.room) {}

    Data write() {
        // A dial that the lock's first view cannot show has to fail here, since addDials merely
        // passes over dials that are out of sight.
        for (const LockLayout& lock : file_.locks) checkLock(lock);
        Data::List stages;
        Data::List closeUps;
        for (const View& view : file_.views) (view.isCloseUp ? closeUps : stages).push_back(viewObject(view));
        const Data start = file_.source.require("start");
        // Called only so that it fails if the start view is not drawn; the result is not needed.
        file_.view(start);

        return Data::map({{"use", "room"},
                          {"room", Data::number(file_.room)},
                          {"start", toData(geometry_.stagePosition(start.toInt()))},
                          {"closed", toData(geometry_.closedPosition())},
                          {"stages", Data::list(std::move(stages))},
                          {"closeups", Data::list(std::move(closeUps))},
                          {"icons", icons()},
                          {"open", openCalls()},
                          {"switches", switches()},
                          {"rules", ruleComponents()}})
            .at(file_.source);
    }

private:
    // Views

    Data viewObject(const View& view) {
        // Content is gathered in a fixed order: pictures, dials, the view's own taps, the lock's
        // taps, arrows.
        Data::List content = pictures(view);
        for (const LockLayout& lock : file_.locks) addDials(view, lock, content);
        const Data taps = view.settings["taps"];
        for (const auto& [element, calls] : taps.entries()) {
            // Keys carry no position of their own, so the element's name borrows that of its calls
            // for use in error messages.
            content.push_back(tap(view, Data(element).at(calls), calls.items()));
        }
        for (const LockLayout& lock : file_.locks) addLockTaps(view, lock, content);
        addArrows(view, content);

        Data::Map use{{"name", view.name}, {"content", Data::list(std::move(content))}};
        view.isCloseUp ? describeCloseUp(view, use) : describeStage(view, use);
        return Data::map(std::move(use)).at(view.source);
    }

    void describeStage(const View& view, Data::Map& use) const {
        // The name was a key in the file and is still text here. It must be a number and a stage
        // that the room's geometry knows.
        const int stage = Data(view.name).at(view.source).toInt();
        if (!geometry_.hasStage(stage)) view.source.fail("this room has no stage " + view.name);
        // The stage lies at the negative of its stagePosition, whereas `start` in write uses the
        // position as it is, so for the start stage the two add up to zero. A stagePosition of
        // (-1080, 0) puts the stage at (1080, 0).
        use.insert(use.end(), {{"use", "room/stage"},
                               {"position", toData(geometry_.stagePosition(stage) * -1)},
                               {"rect", kStageRect},
                               {"menuCovered", view.menuOpens() ? "false" : "true"}});
    }

    void describeCloseUp(const View& view, Data::Map& use) const {
        // closeUpNamed gives nothing for a malformed name, so that case and a close-up unknown to
        // the geometry fail with the same message.
        const auto closeUp = closeUpNamed(view.name);
        if (!closeUp || !geometry_.hasCloseUp(*closeUp))
            view.source.fail("this room has no close-up " + view.name);
        // `name` is a key under `items` in texts.yaml, not the caption itself. A close-up can
        // inherit it through `like`.
        const Data key = view.settings.require("name");
        const Data caption = world_.scenes().file(file_.folder + "texts.yaml")["items"][key.text()];
        if (!caption) key.fail("texts.yaml has no item '" + key.text() + "'");
        use.insert(use.end(), {{"use", "room/close-up"},
                               {"room", Data::number(file_.room)},
                               {"position", toData(geometry_.closeUpPosition(*closeUp) * -1)},
                               {"rect", kCloseUpRect},
                               {"caption", caption}});
    }

    /// One picture, or three where a layer is an object of its own between the others.
    Data::List pictures(const View& view) const {
        const auto picture = [&](auto first, auto last, const std::string& name = "") {
            return Data::map({{"name", name}, {"Picture", pictureOf(view, {first, last})}});
        };
        const auto& layers = view.layers;
        // With layers sky, boat and shore, and boat as the sprite, the result is three pictures:
        // sky, boat, shore. Just the middle one carries the object's name, so it can be switched
        // or moved alone while the painting order stays. A sprite at either end leaves the picture
        // on that side without layers.
        for (const auto& [name, object] : file_.objects) {
            if (object.spriteStage != view.name) continue;
            const auto sprite = std::ranges::find(layers, object.spriteLayer, &View::Layer::id);
            if (sprite == layers.end())
                object.source.fail("stage " + view.name + " does not show this layer");
            return {picture(layers.begin(), sprite), picture(sprite, sprite + 1, name),
                    picture(sprite + 1, layers.end())};
        }
        return {picture(layers.begin(), layers.end())};
    }

    Rect elementBox(const View& view, const std::string& element) const {
        return world_.platform().graphics.elementBox(view.file, element);
    }

    const View::Layer& requireShown(const View& view, const Data& element) const {
        const std::string& id = element.text();
        // layerHolding returns null both for an unknown element and for a layer that is not shown,
        // so the drawing is asked first to tell the two mistakes apart.
        if (!view.drawing->layerOf.contains(id)) element.fail(view.file + " has no element '" + id + "'");
        const View::Layer* layer = view.layerHolding(id);
        if (!layer) element.fail("'" + id + "' is in a layer that view " + view.name + " does not show");
        if (!elementBox(view, id).overlaps(view.camera)) {
            element.fail("'" + id + "' is outside the camera of view " + view.name);
        }
        return *layer;
    }

    Data tap(const View& view, const Data& element, const Data::List& calls) const {
        for (const Data& call : calls) {
            const std::string& text = call.text();
            if (!text.starts_with("show ") && !text.starts_with("hide ")) continue;
            // `show ` and `hide ` both have five characters, so `hide lamp` leaves lamp. An object
            // that follows the flags takes its state from them alone, which is why a tap may not
            // switch it. A name that is not among the file's objects is let through here.
            const auto switched = file_.objects.find(text.substr(5));
            if (switched != file_.objects.end() && switched->second.follows)
                call.fail(switched->first + " follows the flags, so no tap switches it");
        }
        Data::Map object = words_.buttonFor(calls, /*feedback=*/false);
        object.emplace_back("name", room_object::control(view.name, element.text()));
        // A tap on the whole view gets neither a gate nor a rect of its own. Any other tap takes
        // the gate of the layer that holds its element, so it works just while that layer shows.
        if (element.text() != room_object::kWholeView) {
            object.emplace_back("when", toData(requireShown(view, element).gate));
            object.emplace_back("rect",
                                tapArea(view.toCanvas(elementBox(view, element.text())), view.viewport()));
        }
        return Data::map(std::move(object)).at(element);
    }

    void addArrows(const View& view, Data::List& content) const {
        // The direction serves as the key in the room file, as part of the object's name and as
        // the id in ui/arrows.svg, so a new one needs the same word in these places.
        for (const auto& [direction, rect] : room_object::kArrows) {
            const Data words = view.arrow(direction);
            if (!words) continue;
            Data::Map arrow = words_.buttonFor(words.items(), /*feedback=*/true);
            arrow.insert(arrow.end(),
                         {{"name", room_object::control(view.name, direction)},
                          {"rect", rect},
                          {"Picture", Data::map({{"sprite", std::string("ui/arrows.svg#") + direction}})}});
            content.push_back(Data::map(std::move(arrow)).at(words));
        }
    }

    // Locks

    const View& homeOf(const LockLayout& lock) const { return *file_.findView(lock.views.front()); }

    void checkLock(const LockLayout& lock) const {
        // homeOf can rely on a first view that exists: readLock refuses a lock without views and
        // stores the names of views that it has found.
        for (const Data& dial : lock.source["dials"].items()) requireShown(homeOf(lock), dial);
    }

    Data::List faces(const LockLayout& lock) const {
        // A face's index in this list is its number, used by the table's starting faces and by the
        // combination. Order therefore matters: `faces` come before `layers`, and `digits` takes
        // ten places, so in [digits, star] the star is face 10.
        Data::List sprites;
        for (const Data& face : lock.source["faces"].items()) {
            if (face.text() != "digits" && face.text() != "light-digits") {
                sprites.push_back(Data(file_.folder + "faces.svg#" + face.text()).at(face));
                continue;
            }
            for (int digit = 0; digit <= 9; ++digit) {
                // For light-digits and 7 this gives "rooms/shared/digits.svg#light-digits-7".
                sprites.emplace_back(kSharedDigits + ("#" + face.text()) + "-" + std::to_string(digit));
            }
        }
        for (const Data& layer : lock.source["layers"].items()) {
            const View& home = homeOf(lock);
            // A face taken from a layer is that layer seen through the box of the first dial,
            // whichever dial shows it, so the layers have to be drawn at that dial's place.
            const Rect box = elementBox(home, lock.source.require("dials").items().at(0).text());
            sprites.push_back(spriteOf(home.file, {layer.text()}, box).at(layer));
        }
        return sprites;
    }

    /// The lock turns the dials in its first view; wherever else they show, they mirror those.
    void addDials(const View& view, const LockLayout& lock, Data::List& content) const {
        // Dials are elements of the home view's drawing, so a view on another drawing cannot show
        // them.
        if (view.file != homeOf(lock).file) return;
        const auto dials = lock.source["dials"].items();
        for (std::size_t i = 0; i < dials.size(); ++i) {
            const View::Layer* layer = view.layerHolding(dials[i].text());
            // checkLock has already found the dials in this drawing, so the box can be asked for
            // before it is known whether the layer shows in this view.
            const Rect box = elementBox(view, dials[i].text());
            if (!layer || !box.overlaps(view.camera)) continue;

            // Away from where it is worked, a lock that is known to be open shows its combination, since its
            // dials are no flags and start afresh in a continued game.
            Gate live = layer->gate;
            if (!lock.solvedObject.empty() && std::ranges::count(lock.views, view.name) == 0) {
                // The solved gate is copied before live is changed. The two then differ only in
                // the solved object, one needing it active and the other inactive, so the
                // combination and the mirrored dial never show together.
                Gate solved = live;
                solved.with.push_back(lock.solvedObject);
                live.without.push_back(lock.solvedObject);
                const Data::List all = faces(lock);
                // solvedObject is set only for a lock with a combination, so there is one to read
                // here. Its entry for this dial is an index into the faces: with `digits` alone, 7
                // shows the digit 7.
                const auto face = static_cast<std::size_t>(lock.table->combination[i]);
                if (face >= all.size()) lock.source.fail(lock.className + " has too few faces");
                content.push_back(Data::map({{"rect", view.toCanvas(box)},
                                             {"when", toData(solved)},
                                             {"Picture", Data::map({{"sprite", all[face]}})}}));
            }
            Data::Map dial{{"rect", view.toCanvas(box)}, {"when", toData(live)}};
            // Comparing addresses works because both views are elements of file_.views. The dial
            // in the home view gets the name and the starting face; a dial elsewhere has no name
            // and mirrors that one, so a dial's name exists once.
            if (&view == &homeOf(lock)) {
                const Data::List all = faces(lock);
                const std::size_t first = lock.table->dials[i].first;
                if (first >= all.size()) lock.source.fail(lock.className + " has too few faces");
                dial.emplace_back("name", dialName(lock, i));
                dial.emplace_back("Picture", Data::map({{"sprite", all[first]}}));
            } else {
                dial.emplace_back("Picture", Data::map({{"mirror", dialName(lock, i)}}));
            }
            content.push_back(Data::map(std::move(dial)));
        }
    }

    void addLockTaps(const View& view, const LockLayout& lock, Data::List& content) const {
        // Unlike the dial objects, the taps are added in whichever views the lock lists, so it can
        // be worked in more than one place.
        if (std::ranges::count(lock.views, view.name) == 0) return;
        int number = 0;
        for (const Data& dial : lock.source["dials"].items()) {
            // tapMethod counts dials from 1, hence the increment before the call: the third dial
            // calls tapMethod(3).
            content.push_back(tap(view, dial, {lock.className + "." + LockTable::tapMethod(++number)}));
        }
        const std::string check(lock.table->checkMethod);
        // A lock whose table has no check method ends here, and its room file needs no `check`.
        // For the others that key is required.
        if (check.empty()) return;
        // One tap makes the calls in this order: those of `before`, the check itself, then those
        // of `after`.
        Data::List calls = lock.source["before"].items();
        calls.emplace_back(lock.className + "." + check);
        std::ranges::copy(lock.source["after"].items(), std::back_inserter(calls));
        content.push_back(tap(view, lock.source.require("check"), calls));
    }

    Data lockField(const std::string& className, const std::string& field) const {
        // Rule components come from the registry, not from the room file, so a lock class that
        // asks for its dials or faces may have no entry under `locks`. That is reported here.
        const auto lock = std::ranges::find(file_.locks, className, &LockLayout::className);
        if (lock == file_.locks.end()) file_.source["locks"].fail("the lock " + className + " is missing");
        // The same faces and dialName that addDials uses supply these lists, so indexes and names
        // agree with the objects in the scene.
        if (field == "boxPicture") return Data::list(faces(*lock));
        Data::List dials;
        for (std::size_t i = 0; i < lock->table->dials.size(); ++i) dials.emplace_back(dialName(*lock, i));
        return Data::list(std::move(dials));
    }

    // The item bar

    std::unique_ptr<const Component> sample(const std::string& role) const {
        return world_.registry().sample(roomClass(role, file_.room));
    }

    /// Looks have no background, so each hides while one above it shows.
    Data icons() const {
        const auto iconLooks = sample("ItemIconNo");
        Data::Map slots;
        for (const auto& [item, looks] : file_.icons) {
            // The component's own fields tell how many looks can be switched: iconLayer names are
            // tried from 0 up to the first that is not a field. The bottom look comes on top of
            // that count, so two fields call for three looks.
            std::size_t layerCount = 0;
            while (iconLooks && iconLooks->findField(room_object::iconLayer(item, layerCount))) ++layerCount;
            if (looks.size() != layerCount + 1) {
                file_.source["icons"].fail("item " + std::to_string(item) + " needs " +
                                           std::to_string(layerCount + 1) + " looks under 'icons'");
            }
            Data::List objects;
            Gate gate;
            for (std::size_t i = 0; i < looks.size(); ++i) {
                // The last look has no field that switches it and so gets no name; it shows once
                // the named ones above it are all inactive.
                const std::string name = i < layerCount ? room_object::iconLayer(item, i) : "";
                objects.push_back(Data::map({{"name", name},
                                             {"when", toData(gate)},
                                             {"Picture", pictureOf(looks[i], looks[i].layers)}}));
                // The name joins the gate after its own look is built, so a look is hidden by
                // those above it and not by itself. The third look waits for the first two to be
                // inactive.
                gate.without.push_back(name);
            }
            slots.emplace_back(std::to_string(item), Data::list(std::move(objects)));
        }
        return Data::map(std::move(slots));
    }

    Data openCalls() const {
        const auto chooser = sample("MoveAboutItemsNo");
        Data::List calls;
        for (const auto& [name, method] : chooser->methods()) {
            // The methods are chosen by name alone: "Open" may stand anywhere in it. Renaming a
            // method can thus add it to the `open` list or drop it without an error.
            if (name.find("Open") != std::string::npos) calls.emplace_back(chooser->className() + "." + name);
        }
        return Data::list(std::move(calls));
    }

    // The rules' components and the objects that they switch

    Data switches() const {
        Data::List objects;
        for (const auto& [name, object] : file_.objects) {
            // An object that carries a sprite is already created under its name among the pictures
            // of its stage. Listing it here too would give the scene two objects with one name.
            if (!object.spriteStage.empty()) continue;
            objects.push_back(
                Data::map({{"name", name}, {"active", object.startsActive ? "true" : "false"}}));
        }
        return Data::list(std::move(objects));
    }

    Data ruleComponents() const {
        Data::Map components;
        for (const char* role :
             {"MovesNo", "ImageDelNo", "ItemWakuNo", "IconShowDelNo", "ItemIconNo", "MoveAboutItemsNo"}) {
            if (const auto component = sample(role)) {
                // The prefix is empty here, so a field of these components names an object of the
                // room file directly. For the classes further down the prefix is the class name
                // and a dot.
                components.emplace_back(component->className(), fieldsOf(*component, "").at(file_.source));
            }
        }
        Data::List followers;
        for (const auto& [name, object] : file_.objects) {
            if (!object.follows) continue;
            Data::List set;
            Data::List clear;
            // The tests are split by the state that they ask for: `[118, no 21]` becomes set [118]
            // and clear [21], with `any` false.
            for (const FlagTest test : object.follows->tests)
                (test.set ? set : clear).push_back(Data::number(test.flag));
            followers.push_back(Data::map({{"object", name},
                                           {"set", Data::list(std::move(set))},
                                           {"clear", Data::list(std::move(clear))},
                                           {"any", object.follows->any ? "true" : "false"}}));
        }
        // The follower component is added only when some object has flag tests.
        if (!followers.empty()) {
            components.emplace_back(roomClass(FlagFollowers::kClassStem, file_.room),
                                    Data::map({{"followers", Data::list(std::move(followers))}}));
        }
        // The room's other rule classes are found by the prefix of their names, so registering one
        // is enough to put it into the scene, whether or not the room file mentions it.
        for (const std::string& name : world_.registry().classNames()) {
            if (!name.starts_with(roomClass("No", file_.room))) continue;
            const Data fields = fieldsOf(*world_.registry().sample(name), name + ".");
            // The entry under `locks` serves just as the position for error messages; the values
            // come from the component's fields.
            components.emplace_back(name, fields.at(file_.source["locks"][name]));
        }
        return Data::map(std::move(components));
    }

    Data fieldsOf(const Component& component, const std::string& prefix) const {
        const auto isInFrame = [](const std::string& name) {
            // Fields with these beginnings are taken to mean objects of the surrounding frame.
            // They are passed on without prefix and without a check against the room file.
            return std::ranges::any_of(std::array{"Panel", "Waku", "Item", "Icon"},
                                       [&](const char* start) { return name.starts_with(start); });
        };
        Data::Map fields;
        for (const Component::Field& field : component.fields()) {
            const std::string& name = field.name;
            // The order of these tests matters: the two lists of a lock and the field that is no
            // object are settled first, as their names would otherwise be sought among the room's
            // objects.
            if (name == "boxButton" || name == "boxPicture") {
                fields.emplace_back(name, lockField(component.className(), name));
            } else if (!field.object) {
                // The only other thing that rules point at is the water loop's audio source.
                fields.emplace_back(name, kWater);
            } else if (isInFrame(name)) {
                fields.emplace_back(name, name);
            } else if (file_.objects.contains(prefix + name)) {
                // A component's field and the saved flags would both set the object's state, and
                // the flags would override the rules, so an object may have just one of the two.
                if (file_.objects.at(prefix + name).follows)
                    file_.objects.at(prefix + name)
                        .source.fail(prefix + name +
                                     " is switched by the rules, so it cannot follow the flags");
                fields.emplace_back(name, prefix + name);
            } else {
                file_.source["objects"].fail(prefix + name +
                                             " is neither under 'objects' nor in any 'frames'");
            }
        }
        return Data::map(std::move(fields));
    }

    World& world_;
    const RoomFile& file_;
    const RoomGeometry& geometry_;
    CallWords words_;
};

}  // namespace

void installRoomFiles(World& world) {
    // The lambda is kept by the world's scenes and refers to the world, so the world must still
    // exist whenever a scene uses "room-file".
    world.scenes().addGenerator("room-file", [&world](const Data& use) {
        use.allowOnly({"use", "room"});
        const int room = use.require("room").toInt();
        // Checked before loading, so that a wrong number is reported where it was written and not
        // as a file that cannot be read. A `room` of 17 then loads rooms/17/room.yaml.
        if (room < kFirstRoom || room > kLastRoom) use.fail("there is no room " + std::to_string(room));
        const RoomFile file = RoomFile::load(world, room);
        return Data::List{SceneWriter(world, file).write()};
    });
}

}  // namespace doors
