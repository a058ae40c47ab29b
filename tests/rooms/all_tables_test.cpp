// One pass over the tables of every room, for what a slip in editing them would break.

#include <set>

#include "framework/audio_manager.h"
#include "framework/room_geometry.h"
#include "framework/room_names.h"
#include "inventory/inventory_table.h"
#include "puzzles/puzzle_tables.h"
#include "rooms/room_table.h"
#include "support/test_game.h"

namespace doors {
namespace {

// Each test runs once per room, with GetParam() as the room number. The checks go down from class
// to handler, clause, and then guard tests and actions, and the trace names the class and handler
// of a failure.
class AllTablesTest : public TestGame, public ::testing::WithParamInterface<int> {
protected:
    /// Making the component is what checks its stages, close-ups and fields.
    void checkClass(std::string_view className, const std::vector<Handlers>& groups,
                    bool namesMayRepeat = false) {
        const auto sample = world().registry().sample(std::string(className));
        // One set serves all the groups of a call, so a name used for both a tap and a delayed
        // step counts as a repeat.
        std::set<std::string_view> names;
        for (const Handlers& group : groups) {
            for (const Handler& handler : group) {
                SCOPED_TRACE(std::string(className) + "." + std::string(handler.name));
                EXPECT_TRUE(names.insert(handler.name).second || namesMayRepeat);
                for (const Clause& clause : handler.clauses) checkClause(clause, *sample);
            }
        }
    }

    void checkClause(const Clause& clause, const Component& owner) {
        for (const FlagTest test : clause.guard.tests) checkRoomFlag(test.flag);
        for (const Action& action : clause.actions) checkAction(action, owner);
    }

    // An action's number means different things by kind, so it is checked as a room flag, a sound
    // or a clear mark accordingly. Kinds not named here pass through unchecked.
    void checkAction(const Action& action, const Component& owner) {
        using enum Action::Kind;
        if (action.kind == Set || action.kind == Clear) checkRoomFlag(action.number);
        if (action.kind == Sound) checkSound(action.number);
        if (action.kind == MarkCleared) {
            EXPECT_GE(action.number, global_flag::kFirstClearMark);
            EXPECT_LE(action.number, global_flag::kLastClearMark);
        }
        if (action.kind == Call || action.kind == Later) {
            // Actions name methods by text, so a misspelt one would otherwise show up only when
            // the action runs. The method must belong to the component that owns the table.
            EXPECT_TRUE(owner.findMethod(action.name)) << action.name;
        }
    }

    /// The numbers between the item flags and the others are unused, and the shell's flags come last.
    void checkRoomFlag(int flag) {
        // Room 16 may use 74 to 156 and the other rooms 74 to 146, so flag 150 passes in room 16
        // alone.
        const int firstShellFlag = GetParam() == 16 ? 157 : 147;
        EXPECT_TRUE((flag >= 1 && flag <= 30) || (flag >= 74 && flag < firstShellFlag)) << "flag " << flag;
    }

    void checkSound(int number) {
        // The number is tried by really playing it, and an exception is the failure.
        EXPECT_NO_THROW(component<AudioManager>(AudioManager::kClassName).PlaySE(number));
    }
};

TEST_P(AllTablesTest, Room) {
    const RoomTable& table = roomTableOf(GetParam());
    checkClass(roomClass("MovesNo", GetParam()),
               {table.controlHandlers(), table.delayed, {{"start", table.onStart}}});
    checkClass(roomClass("ImageDelNo", GetParam()), {table.switches.rules});
}

TEST_P(AllTablesTest, Inventory) {
    const InventoryTable& table = inventoryOf(GetParam());
    // A room without icon rules skips the check of that class. Where there are rules, several may
    // share a name.
    if (!table.iconLooks.rules.empty()) {
        checkClass(roomClass("ItemIconNo", GetParam()), {table.iconLooks.rules}, true);
    }
    checkClass(roomClass("MoveAboutItemsNo", GetParam()), {table.closeUpChoices});
    for (int item = 1; item <= kItemCount; ++item) {
        // Items count from 1 and the list from 0, so item 3 is entry 2, and the first action of
        // its clauses must carry the number 3. A list that is too short, or a clause without
        // actions, throws from at().
        for (const Clause& clause : table.closeUpChoices.at(item - 1).clauses) {
            EXPECT_EQ(clause.actions.at(0).number, item) << "a chooser opens another item's close-up";
        }
    }
}

TEST_P(AllTablesTest, Locks) {
    for (const LockTable& lock : puzzlesOf(GetParam()).locks) {
        SCOPED_TRACE(lock.className);
        // The guard and the success actions are joined into one made-up handler, so flags and
        // method names in both are checked.
        checkClass(lock.className, {{{"check", {{lock.guard, lock.success}}}}, lock.handlers, lock.delayed});
        // The steps go in a call of their own, so their names are compared with each other and not
        // with the lock's handlers.
        if (lock.sequence) checkClass(lock.className, {lock.sequence->stepHandlers()});
        checkSound(lock.tapSound);
        checkSound(lock.wrongCodeSound);

        // A lock without a check method must have no combination, and another needs one value per
        // dial. This asserts because the loop below uses the same index for both lists.
        ASSERT_EQ(lock.combination.size(), lock.checkMethod.empty() ? 0 : lock.dials.size());
        for (std::size_t dial = 0; dial < lock.combination.size(); ++dial) {
            // A value outside the dial's band could not be reached by tapping, and the lock could
            // not be opened.
            EXPECT_GE(lock.combination[dial], lock.dials[dial].first);
            EXPECT_LE(lock.combination[dial], lock.dials[dial].last);
        }
    }
}

TEST_P(AllTablesTest, TimedPuzzles) {
    for (const SequenceTable& table : puzzlesOf(GetParam()).sequences) {
        checkClass(table.className, {{table.sequence.triggerHandler()}, table.sequence.stepHandlers()});
        // Equal delays are allowed: 3, 3, 6 passes and 6, 3 does not.
        EXPECT_TRUE(std::ranges::is_sorted(table.sequence.steps, {}, &Step::delay)) << table.className;
    }
    for (const StageHopTable& table : puzzlesOf(GetParam()).stageHops) {
        checkClass(table.className, {table.taps, table.delayed});
    }
}

// Range leaves out its end, so one is added to take in the last room.
INSTANTIATE_TEST_SUITE_P(Rooms, AllTablesTest, ::testing::Range(kFirstRoom, kLastRoom + 1),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace doors
