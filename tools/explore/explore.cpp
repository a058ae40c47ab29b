/*
 * Judges a room by the graph of its states. searchRoom starts a headless game, builds a RoomLab in
 * it and a StateGraph from that, and lends them to a callback; exploreRoom uses this to run a
 * Review. The review searches the graph from state 0 twice, along all moves and along taps alone,
 * and its checks read these two trees to gather findings, with a route where a state shows the
 * problem. Findings that the room file may excuse go through report, which notes each exception
 * used, so the check for needless exceptions has to come last.
 */
#include "explore/explore.h"

#include <regex>

#include "app/headless_game.h"
#include "explore/paths.h"
#include "explore/view_agreement.h"
#include "framework/room_names.h"
#include "rooms/room_table.h"

namespace doors {
namespace {

using Index = StateGraph::Index;
using Move = StateGraph::Move;

// A win with fewer held items than this is reported as a short cut: five items are reported, six
// are not.
constexpr int kFewestItems = 6;

bool anyMove(const Move&) {
    return true;
}

// Move::tap holds either an index into RoomLab::taps() or one of these two special values, so this
// must be true before a tap is looked up there.
bool isTap(const Move& move) {
    return move.tap != Move::kSaveAndContinue && move.tap != Move::kRetry;
}

/// Judges a searched room.
class Review {
public:
    Review(World& world, const RoomLab& lab, const StateGraph& graph)
        : world_(world),
          lab_(lab),
          file_(lab.file()),
          graph_(graph),
          forwards_(graph, Paths::Direction::Forwards),
          anyWay_(forwards_.search({0}, anyMove)),
          byTaps_(forwards_.search({0}, isTap)) {
        // A state's ending is an index plus one, with 0 for none: ending 1 is endings()[0].
        for (const Index state : anyWay_.order) {
            const auto ending = graph.states()[state].ending;
            if (ending && graph.endings()[ending - 1].earnsMark) wins_.push_back(state);
        }
    }

    Exploration run() {
        result_.flagSets = graph_.situationCount();
        result_.states = graph_.states().size();
        checkViews();
        for (const auto& [key, flaw] : graph_.flaws()) reportAt(key, flaw.message, flaw.state);
        checkViewsAgree();
        checkEverythingActs();
        // Without a win these checks would mislead: no item would count as needed, and the sets of
        // endings with and without a lock would both be empty, so every item and every lock with a
        // check would be reported.
        if (checkEndings()) {
            checkDeadEnds();
            checkItemsMatter();
            checkLocksMatter();
        }
        // By now excepted_ holds each key that excused a finding, so a listed key that is not in
        // it excused nothing.
        for (const auto& [key, reason] : file_.source["exceptions"].entries()) {
            if (!excepted_.contains(key)) result_.findings.push_back({key, "this exception is not needed"});
        }
        // The result is moved out of the member, so run can be called once for each Review.
        return std::move(result_);
    }

private:
    // Follows `via` back from the state to the root, whose move is null, and puts each step in
    // front of the last. The route to state 0 is therefore empty.
    Route routeTo(Index state) const {
        // A way by taps alone is preferred, even if a save and continue would make a shorter one.
        // The other tree serves states that taps alone do not reach.
        const Paths::Tree& tree = byTaps_.reached[state] ? byTaps_ : anyWay_;
        Route route;
        for (const Move* move = tree.via[state]; move; move = tree.via[move->from]) {
            RouteStep step{move->tap == Move::kRetry ? "retry" : "save and continue"};
            if (isTap(*move)) {
                const RoomLab::Tap& tap = lab_.taps()[move->tap];
                const LockLayout* lock = graph_.lockCheckedBy(move->tap);
                step = {tap.name, tap.calls, move->selectedItem, tap.view >= kFirstCloseUp,
                        lock ? lock->className : ""};
            }
            route.insert(route.begin(), std::move(step));
        }
        return route;
    }

    // Keeps a finding, unless its key is listed under `exceptions` and is of a kind that may be
    // excused. The check for dead ends and the one for unreachable endings add to the findings
    // directly, so no exception applies to them.
    void report(const std::string& key, const std::string& message, Route route = {}) {
        // The rules decide nothing of where an arrow lies, so no rule can force a tap under one. Nor can
        // they force two views to disagree: an object can follow whichever flags choose the view.
        const bool exceptable = !key.starts_with(kUnderArrow) && !key.starts_with(kDisagrees);
        if (exceptable && file_.source["exceptions"][key]) {
            excepted_.insert(key);
        } else {
            result_.findings.push_back({key, message, std::move(route)});
        }
    }

    void reportAt(const std::string& key, const std::string& message, Index state) {
        report(key, message, routeTo(state));
    }

    void checkViews() {
        for (const auto& [view, sighting] : graph_.viewsShown()) {
            const std::string name = lab_.viewName(view);
            if (!file_.findView(name))
                reportAt("undrawn:" + name, "this view shows but is not drawn", sighting.state);
            std::vector<int>& flags = result_.firstSights[name];
            // The flag set is wider than the room's own flags: RoomLab keeps one more for each
            // spent sequence from kRoomFlagCount on. The loop stops short of those.
            for (int flag = 0; flag < FlagStore::kRoomFlagCount; ++flag) {
                if (sighting.flags[flag]) flags.push_back(flag);
            }
        }

        // A stage at which the player can stay needs an arrow, unless the game can be ended from it.
        std::map<ViewId, Index> stays;
        // The states come nearest first and try_emplace keeps the first one, so each stage is
        // reported with its shortest route.
        for (const Index state : anyWay_.order) stays.try_emplace(graph_.states()[state].stage, state);
        for (const Move& move : graph_.moves()) {
            if (graph_.states()[move.to].ending) stays.erase(graph_.states()[move.from].stage);
        }
        for (const View& view : file_.views) {
            const ViewId id = lab_.viewId(view.name);
            const bool hasArrow = view.arrow("back") || view.arrow("left") || view.arrow("right");
            if (!graph_.viewsShown().contains(id)) {
                report("unseen:" + view.name, "this view is drawn but never shows");
            } else if (stays.contains(id) && !hasArrow) {
                reportAt("no-way-back:" + view.name, "this stage has no arrow", stays.at(id));
            }
        }
    }

    void checkViewsAgree() {
        ViewAgreement agreement(world_.platform().graphics, lab_, graph_);
        for (const auto& [key, message, state] : agreement.find()) reportAt(key, message, state);
    }

    // Gathers what all observed effects did, then looks for handlers, locks, timed puzzles and
    // objects that have no part in it. Handlers listed as unbound are checked the other way round:
    // those must not act.
    void checkEverythingActs() {
        std::set<std::string> acted;
        Switches switched;
        for (const Effect* effect : graph_.effects()) {
            acted.insert(effect->acted.begin(), effect->acted.end());
            switched |= effect->shown | effect->hidden;
        }

        const Data unbound = file_.source["unbound"];
        const std::string ownNumber = roomName(file_.room, "");
        const std::regex numbered(".*no[0-9]+");
        for (const std::string& handler : handlerNames(file_.room)) {
            const bool isOwn = handler.ends_with(ownNumber);
            // A name that ends in `no` and digits, but not in this room's own ending, is skipped.
            // A handler without any number is still checked.
            if (!isOwn && std::regex_match(handler, numbered)) continue;
            const std::string brief = isOwn ? handler.substr(0, handler.size() - ownNumber.size()) : handler;
            // The room file may list a handler with or without the room's number. The keys of the
            // findings use the form without it.
            const bool isListed = unbound[handler] || unbound[brief];
            const bool acts = acted.contains(roomClass("MovesNo", file_.room) + "." + handler);
            if (acts && isListed) report("bound:" + brief, "this handler is listed as unbound, but acts");
            if (!acts && !isListed) report("idle:" + brief, "this handler never acts");
        }

        const auto expect = [&](const std::string& className, const std::string& method) {
            const std::string call = className + "." + method;
            if (!acted.contains(call)) report("idle:" + call, "this never acts");
        };
        for (const LockLayout& lock : file_.locks) {
            const std::string check(lock.table->checkMethod);
            // A lock with no check method is looked for by the tap of its first dial instead.
            expect(lock.className, check.empty() ? LockTable::tapMethod(1) : check);
        }
        for (const auto& [className, triggers] : timedPuzzlesOf(file_.room)) {
            for (const std::string& trigger : triggers) expect(className, trigger);
        }

        std::size_t bit = 0;
        for (const auto& [name, object] : file_.objects) {
            // bit++ stands to the left of &&, so it advances for every object, visible or not. It
            // has to keep step with the switches in RoomLab, which are numbered in the order of
            // file_.objects.
            if (switched[bit++] && !object.visible)
                report("invisible:" + name, "switching this changes no layer");
        }
    }

    /// False if the room can never be won.
    bool checkEndings() {
        // Nearest first again, so the first state found for an ending scene gives its shortest
        // route. Endings that need a save and continue get no route here.
        for (const Index state : byTaps_.order) {
            const auto ending = graph_.states()[state].ending;
            if (!ending) continue;
            const std::string& scene = graph_.endings()[ending - 1].scene;
            if (!result_.routes.contains(scene)) result_.routes[scene] = routeTo(state);
        }
        for (const std::string& scene : world_.scenes().sceneNames()) {
            if (!scene.starts_with(roomName(file_.room, "ending")) || result_.routes.contains(scene))
                continue;
            // The last state in the order is one of the farthest from the start, so its route
            // shows how far the taps can lead. The order holds at least the root, so back() is
            // valid.
            result_.findings.push_back({"unreachable:" + scene,
                                        "no taps lead to this ending; the longest way is",
                                        routeTo(byTaps_.order.back())});
        }
        return !wins_.empty();
    }

    // Searches backwards from all wins at once, so winning.reached marks the states from which a
    // win can still be had. A state outside that set whose predecessor lies inside it shows the
    // very move that lost the game.
    void checkDeadEnds() {
        // Having to save and continue in order to get on would be a dead end to the player.
        const auto winning = Paths(graph_, Paths::Direction::Backwards).search(wins_, [](const Move& move) {
            return move.tap != Move::kSaveAndContinue;
        });
        // One example for each tap that turns a game that can be won into one that cannot.
        std::set<std::uint16_t> fatalTaps;
        for (const Index state : anyWay_.order) {
            const Move* move = anyWay_.via[state];
            if (winning.reached[state] || !move || !winning.reached[move->from]) continue;
            // Keyed by the tap and not by the state, so a fatal tap that can be made in a hundred
            // states gives one finding, with the route to the nearest of them.
            if (!fatalTaps.insert(move->tap).second) continue;
            result_.findings.push_back(
                {"dead-end", "no clear mark can be earned after this", routeTo(state)});
        }
    }

    void checkItemsMatter() {
        // Held flags are never cleared, so at an ending they tell every item that was ever had.
        std::vector<Flags> alwaysHad(graph_.endings().size());
        std::set<std::size_t> met;
        std::set<std::size_t> rushed;
        for (const Index state : wins_) {
            const std::size_t ending = graph_.states()[state].ending - 1;
            const Flags& flags = graph_.flagsAt(graph_.states()[state]);
            // The first win of an ending supplies its flags and later ones narrow them down: items
            // 1, 2 and 5 at one win and 1 and 5 at the next leave 1 and 5. Starting from the empty
            // set would leave it empty.
            alwaysHad[ending] = met.insert(ending).second ? flags : alwaysHad[ending] & flags;
            int items = 0;
            for (int item = 1; item <= kItemCount; ++item) items += flags[item];
            if (items < kFewestItems && rushed.insert(ending).second) {
                reportAt("short-cut:" + graph_.endings()[ending].scene,
                         "this ending can be had with only " + std::to_string(items) + " items", state);
            }
        }
        for (int item = 1; item <= kItemCount; ++item) {
            // An item counts as needed as soon as one ending cannot be had without it, even if the
            // others can. Endings that were not won keep an empty set and so vouch for no item.
            if (std::ranges::any_of(alwaysHad, [item](const Flags& flags) { return flags[item]; })) continue;
            report("needless-item:" + std::to_string(item), "every ending can be had without this item");
        }
    }

    // Repeats the forward search for each lock that has a check method, with the moves that check
    // it forbidden. If the same winning endings are still reached, the lock guards nothing.
    void checkLocksMatter() {
        const auto endingsIn = [this](const Paths::Tree& tree) {
            std::set<int> endings;
            for (const Index state : wins_) {
                if (tree.reached[state]) endings.insert(graph_.states()[state].ending);
            }
            return endings;
        };
        for (const LockLayout& lock : file_.locks) {
            if (lock.table->checkMethod.empty()) continue;
            // Locks are told apart by address, so `lock` must stay a reference into file_.locks; a
            // copy would match no move, and every lock would seem needless.
            const auto without = forwards_.search(
                {0}, [&](const Move& move) { return graph_.lockCheckedBy(move.tap) != &lock; });
            if (endingsIn(without) == endingsIn(anyWay_)) {
                report("needless-lock:" + lock.className, "every ending can be had without this lock");
            }
        }
    }

    World& world_;
    const RoomLab& lab_;
    const RoomFile& file_;
    const StateGraph& graph_;
    // Both trees are made by this member in the initialiser list. Members are built in the order
    // of their declaration, so it has to stay above them.
    Paths forwards_;
    Paths::Tree anyWay_;
    Paths::Tree byTaps_;
    /// The states in which a clear mark has been earned, nearest first.
    std::vector<Index> wins_;
    std::set<std::string> excepted_;
    Exploration result_;
};

}  // namespace

// Joins the steps with commas, each after the item selected for it, if any: button a and then
// button b with item 3 gives "a, [3] b".
std::string describe(const Route& route) {
    std::string text;
    for (const RouteStep& step : route) {
        if (!text.empty()) text += ", ";
        if (step.selectedItem) text += "[" + std::to_string(step.selectedItem) + "] ";
        text += step.button;
    }
    return text;
}

// The world, lab and graph live in this call alone, so `use` must copy out what it wants to keep.
// The lab works on the world and the graph is built from the lab, which fixes the order.
void searchRoom(int room, const std::filesystem::path& assets,
                const std::function<void(World&, const RoomLab&, const StateGraph&)>& use) {
    HeadlessGame game({.assets = assets});
    World& world = game.world;
    world.replaceScene(kFirstScene, world.scenes().describe(kFirstScene));
    RoomLab lab(world, room);
    const StateGraph graph(lab);
    use(world, lab, graph);
}

Exploration exploreRoom(int room, const std::filesystem::path& assets) {
    Exploration result;
    searchRoom(room, assets, [&](World& world, const RoomLab& lab, const StateGraph& graph) {
        result = Review(world, lab, graph).run();
    });
    return result;
}

}  // namespace doors
