/*
 * Reads a room's room.yaml into a RoomFile and checks it against the drawings that it names; a
 * mistake ends the load through fail, at the place where it was written. Reader depends on its
 * order: objects fill the layer gates, views take over those gates and add the objects of their
 * frames, and icons and locks then look up finished views. The View methods serve the code that
 * builds the scene, by mapping drawing coordinates to the canvas and finding the layer that holds
 * an element.
 */
#include "roomfile/room_file.h"

#include <set>

#include "framework/flag_store.h"
#include "framework/room_geometry.h"

namespace doors {
namespace {

/// "north/lamp" is ("north", "lamp"); the second half is empty if there is no slash.
std::pair<std::string, std::string> splitAtSlash(const std::string& text) {
    const auto slash = text.find('/');
    if (slash == std::string::npos) return {text, ""};
    return {text.substr(0, slash), text.substr(slash + 1)};
}

/// `[118, no 21]` holds while 118 is set and 21 is clear; `{any: [118, 119]}` while either is set.
Guard readFlagTests(const Data& data) {
    const bool any = data.isMap();
    if (any) data.allowOnly({"any"});
    Guard guard;
    guard.any = any;
    for (const Data& test : (any ? data.require("any") : data).items()) {
        const bool clear = test.text().starts_with("no ");
        // `no 21` is cut to `21`, which takes over the position of the whole test, so that a bad
        // number is still reported there. The result is the pair (21, false).
        const int flag = (clear ? Data(test.text().substr(3)).at(test) : test).toInt();
        if (flag < 0 || flag >= FlagStore::kRoomFlagCount) test.fail("there is no room flag " + test.text());
        guard.tests.emplace_back(flag, !clear);
    }
    if (guard.tests.empty()) data.fail("expected flags, such as [118, no 21]");
    return guard;
}

class Reader {
public:
    Reader(World& world, RoomFile& file) : graphics_(world.platform().graphics), file_(file) {}

    void read() {
        const Data& source = file_.source;
        source.allowOnly(
            {"start", "stages", "closeups", "icons", "objects", "locks", "unbound", "exceptions"});
        prepareDrawings();
        // Objects come first because readObject fills gates_, from which readView copies. A view
        // read earlier would lack the gates of objects that follow it.
        for (const auto& [name, data] : source["objects"].entries()) readObject(name, data);
        for (const bool isCloseUp : {false, true}) {
            for (const auto& [name, data] : section(isCloseUp).entries()) {
                file_.views.push_back(readView(name, data, isCloseUp));
            }
        }
        // Icons and locks refer to views by name, so they can be read only once file_.views is
        // filled.
        for (int item = 1; item <= kItemCount; ++item) readIcon(item);
        for (const auto& [className, data] : source["locks"].entries()) readLock(className, data);
    }

private:
    /// What a view says and inherits, before it meets its drawing.
    struct Draft {
        std::map<std::string, Data> settings;
        /// Layers forced on or off, and where that was written.
        std::map<std::string, std::pair<bool, Data>> forced;
    };

    Data section(bool isCloseUp) const { return file_.source.require(isCloseUp ? "closeups" : "stages"); }
    std::string pathOf(const std::string& drawing) const { return file_.folder + drawing + ".svg"; }

    void prepareDrawings() {
        // The set lists a drawing once however many views share it. A view that merely inherits
        // its drawing needs no entry, since the view that states it lies in the same section and
        // is visited too.
        std::set<std::string> files{pathOf("items")};
        for (const bool isCloseUp : {false, true}) {
            for (const auto& [name, data] : section(isCloseUp).entries()) {
                if (data["drawing"]) files.insert(pathOf(data["drawing"].text()));
            }
        }
        graphics_.prepare({files.begin(), files.end()});
    }

    std::shared_ptr<const DrawingInfo> drawing(const std::string& file, const Data& where) {
        // The first request for a file creates an empty entry and fills it; later ones return the
        // same pointer, so views on one drawing share its DrawingInfo.
        auto& info = drawings_[file];
        if (!info) info = inspectDrawing(graphics_, file, where);
        return info;
    }

    void checkLayer(const std::string& file, const std::string& layer, const Data& where) {
        if (std::ranges::count(drawing(file, where)->layers, layer, &DrawingInfo::Layer::id) == 0) {
            where.fail(file + " has no layer '" + layer + "'");
        }
    }

    Gate& gateOf(const Data& reference) {
        // The part before the slash is a drawing, not a view: `north/lamp` means layer lamp of
        // north.svg. The gate therefore counts in any view of that drawing, unless the view forces
        // the layer or has it in a frame. The first mention creates an empty gate, and further
        // objects add to it.
        const auto [name, layer] = splitAtSlash(reference.text());
        checkLayer(pathOf(name), layer, reference);
        return gates_[{pathOf(name), layer}];
    }

    void readObject(const std::string& name, const Data& data) {
        data.allowOnly({"layers", "instead", "hidden", "sprite", "when"});
        RoomObject& object = file_.objects[name];
        object.source = data;
        // An object without a `hidden` key starts active. The presence test comes first, so toBool
        // is asked only of a value that was written.
        object.startsActive = !data["hidden"] || !data["hidden"].toBool();
        if (const Data when = data["when"]) {
            if (data["hidden"] || data["sprite"])
                when.fail("an object that follows the flags is neither hidden nor a sprite");
            object.follows = readFlagTests(when);
        }
        object.visible = data["layers"] || data["instead"] || data["sprite"];
        for (const Data& layer : data["layers"].items()) gateOf(layer).with.push_back(name);
        for (const Data& layer : data["instead"].items()) gateOf(layer).without.push_back(name);
        // Here the first half is a stage, unlike in `layers`: `3/boat` is layer boat of stage 3.
        // The layer is looked up when that stage's pictures are written, as no view has been read
        // yet.
        if (data["sprite"])
            std::tie(object.spriteStage, object.spriteLayer) = splitAtSlash(data["sprite"].text());
    }

    Draft draftOf(const Data& data, bool isCloseUp, std::size_t depth) const {
        data.allowOnly({"like", "drawing", "camera", "show", "hide", "taps", "back", "left", "right",
                        "frames", "menu", "name"});
        Draft draft;
        // The inherited draft is built first and this view's own keys and layers are laid over it,
        // so along a chain of `like` the nearest view wins.
        if (const Data like = data["like"]) {
            const Data views = section(isCloseUp);
            if (!views[like.text()]) like.fail("there is no view '" + like.text() + "' to be like");
            // A chain without a loop passes through a view once at most, so a depth above the
            // number of views proves a loop. With two views that are like each other, the depths
            // run 0, 1, 2 and the call at 3 fails.
            if (depth > views.entries().size()) like.fail("this view is like itself");
            draft = draftOf(views[like.text()], isCloseUp, depth + 1);
            // Taps, frames and the menu setting are not inherited. The other keys are, among them
            // camera, arrows and name, as are the layers forced on or off.
            for (const char* own : {"taps", "frames", "menu"}) draft.settings.erase(own);
        }
        for (const auto& [key, value] : data.entries()) draft.settings[key] = value;
        // `show` is applied after `hide`, so a layer in both lists is shown. Either list replaces
        // what was inherited for the same layer.
        for (const Data& layer : data["hide"].items()) draft.forced[layer.text()] = {false, layer};
        for (const Data& layer : data["show"].items()) draft.forced[layer.text()] = {true, layer};
        return draft;
    }

    View readView(const std::string& name, const Data& data, bool isCloseUp) {
        const Draft draft = draftOf(data, isCloseUp, 0);
        View view{name, isCloseUp, data, Data::map({draft.settings.begin(), draft.settings.end()}).at(data)};
        // A close-up with no drawing, its own or inherited, is a camera on items.svg. A stage has
        // no such fallback and fails without one.
        const bool showsItems = isCloseUp && !view.settings["drawing"];
        view.file = pathOf(showsItems ? "items" : view.settings.require("drawing").text());
        view.drawing = drawing(view.file, data);
        view.camera = readCamera(view);

        // Inherited entries are checked as well, because this view may use another drawing than
        // the view that it is like. The stored position makes the failure point at the original
        // entry.
        for (const auto& [layer, forced] : draft.forced) checkLayer(view.file, layer, forced.second);
        const auto frames = readFrames(view);
        // The first match decides: frames beat `show` and `hide`, which beat the gates of objects.
        // A layer with none of these shows, unless the drawing marks it as a state, in which case
        // it is left out. Walking the drawing's own list keeps the painting order.
        for (const auto& [id, isState] : view.drawing->layers) {
            if (frames.contains(id)) {
                for (const Gate& gate : frames.at(id)) view.layers.push_back({id, gate});
            } else if (draft.forced.contains(id)) {
                if (draft.forced.at(id).first) view.layers.push_back({id, {}});
            } else if (gates_.contains({view.file, id})) {
                view.layers.push_back({id, gates_.at({view.file, id})});
            } else if (!isState) {
                view.layers.push_back({id, {}});
            }
        }
        if (view.layers.empty()) data.fail("this view shows nothing");
        return view;
    }

    Rect readCamera(const View& view) const {
        // A view without a camera sees the whole drawing. A list gives corner and width, and the
        // height follows from the viewport: [10, 20, 540] on a stage is 540 * 1200 / 1080 = 600
        // high. A text names an element to be framed.
        const Data camera = view.settings["camera"];
        if (!camera) return view.drawing->bounds;
        const float aspect = view.viewport().h / view.viewport().w;
        if (camera.isList()) {
            const auto numbers = camera.items();
            if (numbers.size() != 3 || numbers[2].toFloat() <= 0) camera.fail("expected [x, y, width]");
            return {numbers[0].toFloat(), numbers[1].toFloat(), numbers[2].toFloat(),
                    numbers[2].toFloat() * aspect};
        }

        if (!view.drawing->layerOf.contains(camera.text())) {
            camera.fail(view.file + " has no element '" + camera.text() + "'");
        }
        constexpr float kMargin = 1.35f;
        const Rect subject = graphics_.elementBox(view.file, camera.text());
        const Rect& bounds = view.drawing->bounds;
        // The frame has to hold the subject in both directions. In a close-up, whose aspect is 1,
        // a subject of 100 by 200 asks for max(100, 200) * 1.35 = 270, which is then limited so
        // that neither side exceeds the drawing.
        const float w =
            std::min({std::max(subject.w, subject.h / aspect) * kMargin, bounds.w, bounds.h / aspect});
        const float h = w * aspect;
        // When the frame is as large as the drawing, rounding can put high just below low.
        // std::clamp does not allow that, whereas this form returns low.
        const auto within = [](float value, float low, float high) {
            return std::max(low, std::min(value, high));
        };
        return {within(subject.centre().x - w / 2, bounds.x, bounds.right() - w),
                within(subject.centre().y - h / 2, bounds.y, bounds.bottom() - h), w, h};
    }

    /// For each layer of a flip-book, one gate per frame that it is in.
    std::map<std::string, std::vector<Gate>> readFrames(const View& view) {
        std::map<std::string, std::vector<Gate>> gates;
        std::vector<std::string> earlier;
        const Data frames = view.settings["frames"];
        for (const auto& [name, layers] : frames.entries()) {
            // A frame shows while its object is active and those of the frames before it are not.
            // Frames a, b, end give: with a; with b, without a; without a and b. So the earliest
            // active frame wins, and `end` stands once none is active.
            Gate gate{{}, earlier};
            if (name != "end") {
                gate.with = {name};
                earlier.push_back(name);
                // try_emplace keeps an object that already exists, from `objects` or from the
                // frames of another view, with its settings. A new one starts active.
                file_.objects.try_emplace(name, RoomObject{.source = layers}).first->second.visible = true;
            }
            for (const Data& layer : layers.items()) {
                checkLayer(view.file, layer.text(), layer);
                gates[layer.text()].push_back(gate);
            }
        }
        return gates;
    }

    void readIcon(int item) {
        const Data listed = file_.source["icons"][std::to_string(item)];
        // Without an entry under `icons`, the item's only look is its close-up 1, such as `3_1`
        // for item 3. A map describes a look in place and is read as a nameless close-up; a text
        // refers to a view that is already read.
        const Data looks = listed ? listed : Data(std::to_string(item) + "_1").at(section(true));
        for (const Data& look : looks.items()) {
            file_.icons[item].push_back(look.isMap() ? readView("", look, true) : file_.view(look));
        }
    }

    void readLock(const std::string& className, const Data& data) {
        data.allowOnly({"view", "dials", "faces", "layers", "check", "before", "after", "clue", "solved"});
        const auto& tables = puzzlesOf(file_.room).locks;
        const auto table = std::ranges::find(tables, className, &LockTable::className);
        if (table == tables.end()) data.fail("this room has no lock " + className);
        // The dials are matched to the table by position, so their number must agree exactly.
        if (data["dials"].items().size() != table->dials.size()) {
            data.fail("expected " + std::to_string(table->dials.size()) + " dials");
        }
        if (!table->combination.empty()) data.require("clue");

        LockLayout lock{className, &*table, data};
        for (const Data& view : data.require("view").items()) lock.views.push_back(file_.view(view).name);
        if (lock.views.empty()) data.fail("a lock needs a view");
        for (const Data& clue : data["clue"].items()) {
            // For `7/note` the clue takes the gate of the layer that holds note in view 7. With no
            // slash the clue is the view itself and its gate stays open.
            const auto [name, layer] = splitAtSlash(clue.text());
            const View& view = file_.view(Data(name).at(clue));
            const View::Layer* shown = view.layerHolding(layer);
            if (!layer.empty() && !shown) clue.fail("view " + name + " never shows '" + layer + "'");
            lock.clues.push_back({name, shown ? shown->gate : Gate{}});
        }
        if (const Data solved = data["solved"]) {
            if (table->combination.empty()) solved.fail("only a lock with a combination shows it solved");
            // This object is created after the views are read, so no layer hangs on it; it
            // switches the dial pictures outside the lock's own views. That is why visible is set
            // by hand here.
            lock.solvedObject = className + ".Solved";
            RoomObject& object = file_.objects[lock.solvedObject];
            object.source = solved;
            object.visible = true;
            object.follows = readFlagTests(solved);
        }
        file_.locks.push_back(std::move(lock));
    }

    Graphics& graphics_;
    RoomFile& file_;
    std::map<std::string, std::shared_ptr<const DrawingInfo>> drawings_;
    /// By file and layer.
    std::map<std::pair<std::string, std::string>, Gate> gates_;
};

}  // namespace

Rect View::toCanvas(const Rect& inDrawing) const {
    const Rect& port = viewport();
    // The smaller scale fits the whole camera into the viewport undistorted, centre on centre. For
    // a close-up with camera {0, 0, 300, 300} the scale is 3, so a box at (160, 150) of 20 by 10
    // lands at (570, 790) with 60 by 30.
    const float scale = std::min(port.w / camera.w, port.h / camera.h);
    const Vec2 corner = port.centre() + (Vec2{inDrawing.x, inDrawing.y} - camera.centre()) * scale;
    return {corner.x, corner.y, inDrawing.w * scale, inDrawing.h * scale};
}

const View::Layer* View::layerHolding(const std::string& element) const {
    // Null means either that the drawing has no such element or that its layer is not in this
    // view. A layer listed for several frames yields its first entry, with the gate of that frame.
    // The pointer leads into layers and does not survive a change to that list.
    const auto holder = drawing->layerOf.find(element);
    if (holder == drawing->layerOf.end()) return nullptr;
    const auto found = std::ranges::find(layers, holder->second, &Layer::id);
    return found == layers.end() ? nullptr : &*found;
}

Data View::arrow(const std::string& direction) const {
    const Data calls = settings[direction];
    // The word `none` lets a view drop an arrow that it would otherwise inherit through `like`.
    return calls.isText() && calls.text() == "none" ? Data() : calls;
}

RoomFile RoomFile::load(World& world, int room) {
    RoomFile file;
    file.room = room;
    file.folder = "rooms/" + std::to_string(room) + "/";
    file.source = world.scenes().file(file.folder + "room.yaml");
    // Reader builds its paths from folder and reads source, so both must be set before it runs.
    Reader(world, file).read();
    return file;
}

const View* RoomFile::findView(const std::string& name) const {
    const auto found = std::ranges::find(views, name, &View::name);
    return found == views.end() ? nullptr : &*found;
}

const View& RoomFile::view(const Data& name) const {
    const View* found = findView(name.text());
    if (!found) name.fail("view " + name.text() + " is not drawn");
    return *found;
}

}  // namespace doors
