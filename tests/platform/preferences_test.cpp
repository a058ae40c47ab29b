/*
 * Checks that the SQLite store keeps a save whole or not at all through damage, full disks, locks,
 * foreign tables, replaced files and killed processes. Saves are sets of 600 keys that all carry
 * one value, and reading them back as a set of distinct values shows at once whether a save is
 * whole, mixed or unreadable. Each test has its own temporary folder and log, and most act on the
 * store's file from outside, through a lock, a second connection, another process or a plain file
 * operation, before asking the store again.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <thread>

#include "platform/sqlite_preferences.h"
#include "support/locked_store.h"
#include "support/log_capture.h"
#include "support/read_only_folder.h"
#include "support/temp_folder.h"

namespace doors {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Enough keys to take several pages of the store.
Preferences::Entries saveOf(const std::string& room, int value) {
    Preferences::Entries entries;
    // The room is the start of each key, so saves of \"a\" run from aflag0 to aflag599 and do not
    // touch those of \"b\".
    for (int flag = 0; flag < 600; ++flag) entries.emplace_back(room + "flag" + std::to_string(flag), value);
    return entries;
}

// One element means that all 600 keys agree, and two or more mean parts of different saves. Keys
// that are not stored read as 0, so an empty store gives {0}, while a store that cannot be read
// gives the empty set.
std::set<int> valuesOf(Preferences& store, const std::string& room) {
    std::vector<std::string> keys;
    for (const auto& entry : saveOf(room, 0)) keys.push_back(entry.first);
    const auto values = store.read(keys);
    return values ? std::set<int>(values->begin(), values->end()) : std::set<int>{};
}

/// For a store that is opened only to look.
std::set<int> valuesOf(Preferences&& store, const std::string& room) {
    // A named parameter is an lvalue, so this calls the overload above and not itself.
    return valuesOf(store, room);
}

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// While it lives, no file can grow beyond a size.
class FullDisk {
public:
    explicit FullDisk(rlim_t size) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        // Only the soft limit is lowered. The hard limit stays as it was, because an ordinary
        // process could not raise it again afterwards. The limit holds for the whole process, so
        // it should cover as little code as possible.
        const rlimit limit{size, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit goes first, and only then does the signal regain its old handling, so there is
        // no moment at which a large write could end the process.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    // Going over the limit raises SIGXFSZ, which ends a process by default; ignored, it lets the
    // write fail with an error instead. This initialiser runs before the constructor's body, so
    // the signal is ignored before the limit holds.
    void (*previousHandler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class PreferencesTest : public ::testing::Test {
protected:
    LogCapture log;
    TempFolder data;
    // Built from the folder above, so it must stay declared after it.
    const std::filesystem::path file = data.path / SqlitePreferences::kFileName;
};

TEST_F(PreferencesTest, EachDamagedStoreIsMovedAsideIntact) {
    ASSERT_TRUE(SqlitePreferences(data.path).write(saveOf("a", 1)));
    const std::string sound = contentOf(file);
    // The three cases are a file of another kind, a store cut in half, and one of full length
    // whose last 4096 bytes are overwritten.
    const std::vector<std::string> damages = {
        "This is not a database, whatever its name says.",
        sound.substr(0, sound.size() / 2),
        sound.substr(0, sound.size() - 4096) + std::string(4096, '\x7f'),
    };
    for (const std::string& damaged : damages) {
        data.write(SqlitePreferences::kFileName, damaged);
        SqlitePreferences store(data.path);
        EXPECT_THAT(valuesOf(store, "a"), ElementsAre(0));
        // The count belongs to the store object and starts anew in each round, whereas the numbers
        // in the file names go on from 1 to 3.
        EXPECT_EQ(store.timesSetAside(), 1);
        EXPECT_TRUE(store.write(saveOf("a", 2)));
    }
    for (std::size_t i = 0; i < damages.size(); ++i) {
        // Compared inside EXPECT_TRUE so that a failure prints the case's number and not the whole
        // content of two files.
        EXPECT_TRUE(contentOf(file.string() + ".damaged-" + std::to_string(i + 1)) == damages[i]) << i;
    }
}

TEST_F(PreferencesTest, WritesFailWhileTheFolderCannotBeMadeAndWorkOnceItCan) {
    const auto obstacle = data.write("obstacle", "");
    // A plain file stands where a folder is needed, so the path below it cannot be made. The same
    // store object is used after the file is gone, which shows that the failure is not remembered
    // for good.
    SqlitePreferences store(obstacle / "saves");
    EXPECT_FALSE(store.write({{"key", 1}}));
    EXPECT_EQ(store.read({"key"}), std::vector{0});
    // The write and the read both met the obstacle, but it is logged once.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("obstacle")));

    std::filesystem::remove(obstacle);
    EXPECT_TRUE(store.write({{"key", 1}}));
    EXPECT_EQ(store.read({"key"}), std::vector{1});
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldSaveWhole) {
    SqlitePreferences store(data.path);
    ASSERT_TRUE(store.write(saveOf("a", 1)));
    // The second save has 1200 entries against the 600 stored, so the file has to grow and cannot
    // just reuse its pages.
    Preferences::Entries larger = saveOf("a", 2);
    std::ranges::copy(saveOf("b", 2), std::back_inserter(larger));

    // With no room for the journal, and with room for that but not for the store to grow.
    for (const rlim_t room : {rlim_t{100}, std::filesystem::file_size(file) + 2048}) {
        // The limit ends with the lambda, before the checks read the store again and before the
        // last write, which must succeed.
        const bool written = [&] {
            const FullDisk full(room);
            return store.write(larger);
        }();
        EXPECT_FALSE(written);
        EXPECT_THAT(valuesOf(store, "a"), ElementsAre(1));
        EXPECT_THAT(valuesOf(store, "b"), ElementsAre(0));
    }
    EXPECT_TRUE(store.write(larger));
}

TEST_F(PreferencesTest, TwoCopiesSavingAtOnceKeepEachOthersSaves) {
    constexpr int kSaves = 10;
    const auto play = [&](const std::string& room) {
        // Each thread opens its own store, as two running games would. Every write has to succeed,
        // so one that meets the other's lock must wait its turn.
        SqlitePreferences copy(data.path);
        for (int save = 1; save <= kSaves; ++save) EXPECT_TRUE(copy.write(saveOf(room, save)));
    };
    SqlitePreferences onlooker(data.path);
    {
        // Both threads are joined at the end of this block, so the onlooker reads only when all
        // saves are done. It was opened before them and must still see the latest values.
        const std::jthread first(play, "a");
        const std::jthread second(play, "b");
    }
    EXPECT_THAT(valuesOf(onlooker, "a"), ElementsAre(kSaves));
    EXPECT_THAT(valuesOf(onlooker, "b"), ElementsAre(kSaves));
}

TEST_F(PreferencesTest, WhileAnotherProgramHoldsTheStoreItIsNeitherReadInPartNorWritten) {
    SqlitePreferences store(data.path);
    ASSERT_TRUE(store.write(saveOf("a", 1)));
    {
        const LockedStore lock(file);
        // A locked store gives no values at all. Zeros would look like an empty save, which a
        // caller might then build on.
        EXPECT_EQ(store.read({"aflag0", "aflag1"}), std::nullopt);
        EXPECT_FALSE(store.write(saveOf("a", 2)));
    }
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot read"), HasSubstr("cannot save")));
    EXPECT_THAT(valuesOf(store, "a"), ElementsAre(1));
    EXPECT_TRUE(store.write(saveOf("a", 2)));
    EXPECT_THAT(valuesOf(store, "a"), ElementsAre(2));
}

TEST_F(PreferencesTest, WhileASaveWaitsForALockTheWindowIsLetAnswerAndATryNeedNotWait) {
    int answers = 0;
    SqlitePreferences store(data.path, [&] { ++answers; });
    ASSERT_TRUE(store.write(saveOf("a", 1)));
    {
        const LockedStore lock(file);
        // The last argument asks for a single try: it fails at once, and the callback is not
        // called.
        EXPECT_FALSE(store.write(saveOf("a", 2), {}, false));
        EXPECT_EQ(answers, 0);
        EXPECT_EQ(store.trouble(), StoreTrouble::Locked);
        // Five seconds of waiting, answered some twenty times a second.
        EXPECT_FALSE(store.write(saveOf("a", 2)));
        // Some hundred answers are to be expected, so 20 leaves room for a slow machine.
        EXPECT_GE(answers, 20);
    }
    EXPECT_TRUE(store.write(saveOf("a", 2), {}, false));
    EXPECT_EQ(store.trouble(), StoreTrouble::None);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot save"))) << "the same failure is said once";
}

/// Leaves a journal that a save which was cut short would leave: a store that opens must be rolled back.
void leaveHotJournal(const std::filesystem::path& file) {
    const pid_t child = fork();
    if (child == 0) {
        sqlite3* handle = nullptr;
        sqlite3_open(file.c_str(), &handle);
        // With a cache this small, SQLite has to write changed pages into the store before the
        // commit, and the journal must be on disk before that. This is what makes the journal one
        // that has to be rolled back.
        sqlite3_exec(handle, "PRAGMA cache_size = 1; BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int key = 0; key < 3000; ++key) {
            const std::string sql =
                "INSERT OR REPLACE INTO preferences VALUES ('k" + std::to_string(key) + "', 1)";
            sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr);
        }
        // Leaves without committing or closing, since closing would roll back and remove the
        // journal. It also keeps the child from running on into the test runner's own code.
        _exit(0);
    }
    waitpid(child, nullptr, 0);
}

TEST_F(PreferencesTest, InAFolderThatCannotBeWrittenAHotJournalCannotBeUsedAndADamagedStoreSaysSo) {
    ASSERT_TRUE(SqlitePreferences(data.path).write(saveOf("a", 1)));
    leaveHotJournal(file);
    ASSERT_TRUE(std::filesystem::exists(file.string() + "-journal"));
    EXPECT_EQ(inReadOnlyFolder(data.path,
                               [&] {
                                   SqlitePreferences store(data.path);
                                   const bool unread = !store.read({"aflag1"});
                                   // Rolling back needs write access, so here the old save cannot
                                   // be recovered. The store must then refuse to read rather than
                                   // give half-written values; the callback returns 0 when all is
                                   // as expected.
                                   return unread && store.trouble() == StoreTrouble::Unusable ? 0 : 1;
                               }),
              0);

    // The journal belongs to the earlier store and would otherwise be taken into account when the
    // damaged one is opened.
    std::filesystem::remove(file.string() + "-journal");
    data.write(SqlitePreferences::kFileName, std::string(5000, 'x'));
    EXPECT_EQ(inReadOnlyFolder(data.path,
                               [&] {
                                   SqlitePreferences store(data.path);
                                   const auto values = store.read({"aflag1"});
                                   const bool empty = values == std::vector{0};
                                   // A damaged store cannot be moved aside here. It reads as empty
                                   // and names the damage, but it refuses to save and counts
                                   // nothing as set aside.
                                   return empty && store.trouble() == StoreTrouble::Damaged &&
                                                  !store.write(saveOf("a", 2)) && store.timesSetAside() == 0
                                              ? 0
                                              : 1;
                               }),
              0);
}

TEST_F(PreferencesTest, AStoreThatDoesNotKeepWhatIsWrittenIsNotSaidToHaveSaved) {
    SqlitePreferences store(data.path);
    ASSERT_TRUE(store.write(saveOf("a", 1)));
    // The trigger deletes each row right after its insertion, so every statement succeeds and yet
    // nothing stays. Only checking what was stored can reveal this.
    runOnStore(file,
               "CREATE TRIGGER forget AFTER INSERT ON preferences BEGIN "
               "DELETE FROM preferences WHERE key = NEW.key; END");
    EXPECT_FALSE(store.write(saveOf("a", 2)));
    EXPECT_EQ(store.trouble(), StoreTrouble::Unusable);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("does not keep what is written")));
    // The failed save is undone as a whole, including the rows that the trigger deleted, so the
    // old values are back.
    EXPECT_THAT(valuesOf(store, "a"), ElementsAre(1));
}

TEST_F(PreferencesTest, ATableThatTheGameDidNotMakeIsMovedAsideAndBegunAfresh) {
    // The first layout has no primary key, the second has one but keeps row ids, and the third has
    // a column too many. All of them would accept the insertion below, so a working query does not
    // prove that the table is the game's.
    const char* layouts[] = {
        "CREATE TABLE preferences (key TEXT, value INTEGER)",
        "CREATE TABLE preferences (key TEXT PRIMARY KEY, value INTEGER NOT NULL)",
        "CREATE TABLE preferences (key TEXT PRIMARY KEY, value INTEGER NOT NULL, note TEXT) WITHOUT ROWID",
    };
    for (int i = 0; i < 3; ++i) {
        runOnStore(file, layouts[i]);
        runOnStore(file, "INSERT INTO preferences (key, value) VALUES ('aflag5', 1)");
        SqlitePreferences store(data.path);
        EXPECT_TRUE(store.write(saveOf("a", 0)));
        EXPECT_THAT(valuesOf(store, "a"), ElementsAre(0)) << layouts[i];
        EXPECT_EQ(store.timesSetAside(), 1);
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-" + std::to_string(i + 1)));
        // Clears the fresh store away, as the next round's CREATE TABLE would fail on a table that
        // exists.
        std::filesystem::remove(file);
    }
}

TEST_F(PreferencesTest, AStoreRemovedOrReplacedWhileOpenIsOpenedAgain) {
    SqlitePreferences store(data.path);
    ASSERT_TRUE(store.write(saveOf("a", 1)));
    // On POSIX systems an open file lives on after its name is gone. A store that kept its old
    // handle would still read 1 here, and would save into a file that nobody could open again.
    std::filesystem::remove(file);
    EXPECT_THAT(valuesOf(store, "a"), ElementsAre(0));
    EXPECT_TRUE(store.write(saveOf("a", 2)));
    // A second store opens the file by its path, which shows that the save went there and not into
    // the removed file.
    EXPECT_THAT(valuesOf(SqlitePreferences(data.path), "a"), ElementsAre(2));

    ASSERT_TRUE(SqlitePreferences(data.path / "other").write(saveOf("a", 3)));
    // Renaming puts another file under the same name, so looking only for whether the name exists
    // would miss the change.
    std::filesystem::rename(data.path / "other" / SqlitePreferences::kFileName, file);
    EXPECT_THAT(valuesOf(store, "a"), ElementsAre(3));
    EXPECT_TRUE(store.write(saveOf("a", 4)));
    EXPECT_THAT(valuesOf(SqlitePreferences(data.path), "a"), ElementsAre(4));
}

/// Saves ever new values, and writes a byte to `report` once the first are stored.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& folder, int firstValue, int report) {
    SqlitePreferences store(folder);
    int value = firstValue;
    if (store.write(saveOf("a", value)) && write(report, "!", 1) == 1) {
        while (store.write(saveOf("a", ++value))) continue;
    }
    // Reached only when a save or the report fails. The child must end here, as returning would
    // make it go on with the parent's tests.
    _exit(EXIT_FAILURE);
}

TEST_F(PreferencesTest, KilledWhileSavingItHoldsOneWholeSave) {
    for (int round = 1; round <= 20; ++round) {
        // Each round starts far above the last: round 3 begins at 300000, while leftovers of round
        // 2 lie a little above 200000. A value of at least the first one therefore comes from this
        // round.
        const int firstValue = round * 100000;
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveUntilKilled(data.path, firstValue, ends[1]);
        // With the parent's copy closed, a child that dies early ends the read with 0 bytes
        // instead of leaving it to wait for good.
        close(ends[1]);
        char byte = 0;
        EXPECT_EQ(read(ends[0], &byte, 1), 1);
        close(ends[0]);
        // The delay grows from 370 to 7400 microseconds over the rounds, so that the kills fall at
        // different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
        kill(child, SIGKILL);
        // Waits until the child is really gone, and its locks with it, before the store is opened.
        waitpid(child, nullptr, 0);

        SqlitePreferences store(data.path);
        EXPECT_THAT(valuesOf(store, "a"), ElementsAre(::testing::Ge(firstValue)));
        // A save that was cut short must be rolled back from its journal, not taken for damage.
        EXPECT_EQ(store.timesSetAside(), 0);
    }
}

}  // namespace
}  // namespace doors
