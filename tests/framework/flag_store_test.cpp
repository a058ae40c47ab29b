/*
 * Checks that flags set in a store survive saving, restarting and loading, and what the player
 * sees when saving or loading fails. The tests set flags in memory, save() writes them to the
 * preferences in storeFile(), and load() brings them back. They look at both ends: setIn() lists
 * what a store holds, and platform().preferences.read() shows what was written. Failures are real
 * ones, made with a folder, a lock or damaged bytes in the store's place, and show up in return
 * values, logged errors and notices.
 */
#include <gmock/gmock.h>

#include "support/locked_store.h"
#include "support/read_only_folder.h"
#include "support/test_game.h"

namespace doors {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The flags come out in ascending order, so the expected lists must be written that way.
std::vector<int> setIn(const FlagStore& store) {
    std::vector<int> flags;
    for (int flag = 0; flag < store.size(); ++flag) {
        if (store.get(flag)) flags.push_back(flag);
    }
    return flags;
}

class FlagStores : public TestGame {
protected:
    // Takes the name of a field of the Notices component, not of a scene object, and follows that
    // field to the notice's object.
    bool noticeShows(const std::string& field) {
        return (*component(Notices::kClassName).findField(field)->object)->activeInScene();
    }
    std::filesystem::path storeFile() const { return data.path / SqlitePreferences::kFileName; }
};

TEST_F(FlagStores, AResetKeepsTheLengthAndFlagsOutsideItAreErrors) {
    for (auto [store, size] : {std::pair(&globalFlags(), 37), std::pair(&roomFlags(30), 256)}) {
        // The last flag, 36 or 255, gives the reset something to clear at the very edge; the size
        // itself is then the first number outside.
        store->set(size - 1);
        store->ResetFlags();
        EXPECT_EQ(store->size(), size);
        EXPECT_THAT(setIn(*store), IsEmpty());
        EXPECT_THROW(store->get(size), OperationError);
        EXPECT_THROW(store->set(-1), OperationError);
    }
}

TEST_F(FlagStores, ASaveOutlivesTheAppAndReplacesOnlyItsOwnEarlierSave) {
    roomFlags(16).set(9);
    roomFlags(17).set(5);
    globalFlags().set(36);
    // All three stores are saved before room 16 is saved again, so its second save could damage
    // the others. Room 16's flag 9 must go, while room 17's 5 and the global 36 must stay.
    ASSERT_TRUE(roomFlags(16).save() && roomFlags(17).save() && globalFlags().save());
    roomFlags(16).ResetFlags();
    roomFlags(16).set(1);
    roomFlags(16).set(255);
    ASSERT_TRUE(roomFlags(16).save());
    // Set after the last save, so it must be missing after the restart.
    roomFlags(16).set(2);

    restart();
    // Keys carry the flag's number in three digits: room 16's flag 1 is no16flag001, and global
    // flag 36 is gd036.
    EXPECT_EQ(platform().preferences.read({"no16flag001", "no16flag255", "no17flag005", "gd036"}),
              std::vector(4, 1));
    roomFlags(16).load();
    EXPECT_THAT(setIn(roomFlags(16)), ElementsAre(1, 255));
}

TEST_F(FlagStores, AnEndingKeepsTheClearMarksThatAnotherCopyOfTheGameHasSaved) {
    // Loaded before the other copy saves, so this store does not hold mark 12 and its later saves
    // must not write it as clear.
    globalFlags().load();
    HeadlessGame other({.data = data.path});
    other.load(kFirstScene);
    FlagStore& othersFlags = *FlagStore::Instance(other.world);
    othersFlags.set(12);
    ASSERT_TRUE(othersFlags.save());

    for (const int mark : {11, 13}) {
        globalFlags().set(mark);
        ASSERT_TRUE(globalFlags().save());
    }
    globalFlags().load();
    EXPECT_THAT(setIn(globalFlags()), ElementsAre(11, 12, 13));
}

TEST_F(FlagStores, LoadingTakesAnyNonzeroValueAsSetAndAMissingKeyAsClear) {
    // 5 and -1 count as set and 0 as clear. Flag 105 is set in memory but has no key, so loading
    // must clear it.
    ASSERT_TRUE(platform().preferences.write({{"no17flag003", 5}, {"no17flag104", -1}, {"no17flag106", 0}}));
    roomFlags(17).set(105);
    roomFlags(17).load();
    EXPECT_THAT(setIn(roomFlags(17)), ElementsAre(3, 104));
}

TEST_F(FlagStores, AFailedSaveTellsItsCallerAndForAWhileThePlayer) {
    // A folder in the store's place does not go away by itself, and the notice says so.
    std::filesystem::remove(storeFile());
    std::filesystem::create_directory(storeFile());
    restart();

    EXPECT_FALSE(roomFlags(16).save());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cannot save")));
    // The notice has to outlast a scene load.
    loadYaml("[]");
    wait(2);
    EXPECT_TRUE(noticeShows("CannotSave"));
    wait(10);
    EXPECT_FALSE(noticeShows("CannotSave"));
}

TEST_F(FlagStores, ASaveThatFailedUnderALockIsMadeOnceTheStoreIsFreeAndItsNoticeGoes) {
    globalFlags().load();
    {
        // The lock is held until the block ends, so no save can get through before then.
        const LockedStore lock(storeFile());
        globalFlags().set(12);
        EXPECT_FALSE(globalFlags().save());
        loadYaml("[]");
        wait(3);
        EXPECT_TRUE(noticeShows("SaveFailed"));
    }
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cannot save")));
    // Nothing calls save() here: the game itself has to repeat the failed save within this time.
    wait(2.1);
    EXPECT_FALSE(noticeShows("SaveFailed"));
    EXPECT_EQ(platform().preferences.read({"gd012"}), std::vector{1});

    // Saved by hand, and again the notice goes as soon as a save works.
    {
        const LockedStore lock(storeFile());
        roomFlags(17).set(3);
        EXPECT_FALSE(roomFlags(17).save());
    }
    // Takes the second failure's error, since the fixture fails on errors left in the log. No time
    // passes from here on, so the notice must come and go with the save() calls themselves.
    takeErrors();
    EXPECT_TRUE(noticeShows("SaveFailed"));
    EXPECT_TRUE(roomFlags(17).save());
    EXPECT_FALSE(noticeShows("SaveFailed"));
    EXPECT_EQ(platform().preferences.read({"no17flag003"}), std::vector{1});
}

TEST_F(FlagStores, WhileASaveWaitsForALockTheGameSaysSoAndEndsOnlyOnceItIsMade) {
    globalFlags().load();
    {
        const LockedStore lock(storeFile());
        globalFlags().set(12);
        EXPECT_FALSE(globalFlags().save());
        loadYaml("[]");
        // The request is accepted while the lock is still held, but the quit stays on hold until
        // the save is made.
        EXPECT_TRUE(world().requestQuit());
        step();
        EXPECT_TRUE(noticeShows("SavingBeforeClosing"));
        wait(1);
        EXPECT_TRUE(world().holdsQuit());
    }
    takeErrors();
    wait(0.3);
    EXPECT_FALSE(world().holdsQuit());
    EXPECT_EQ(platform().preferences.read({"gd012"}), std::vector{1});
}

TEST_F(FlagStores, LoadingAfterASaveThatFailedReadsThatSave) {
    {
        const LockedStore lock(storeFile());
        roomFlags(18).set(7);
        EXPECT_FALSE(roomFlags(18).save());
    }
    takeErrors();
    // Empties the flags in memory, so the 7 that load() brings back can come only from the save
    // that failed. The restart below then shows that it reached the file as well.
    roomFlags(18).ResetFlags();
    ASSERT_TRUE(roomFlags(18).load());
    EXPECT_THAT(setIn(roomFlags(18)), ElementsAre(7));
    restart();
    roomFlags(18).load();
    EXPECT_THAT(setIn(roomFlags(18)), ElementsAre(7));
}

TEST_F(FlagStores, ThePlayerIsToldOnceOfADamagedStore) {
    data.write(SqlitePreferences::kFileName, std::string(5000, 'x'));
    restart();
    globalFlags().load();
    step();
    EXPECT_TRUE(noticeShows("SavesDamaged"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("damaged")));

    // The second start must find nothing damaged: it shows no notice, and a new error would fail
    // the fixture.
    restart();
    globalFlags().load();
    step();
    EXPECT_FALSE(noticeShows("SavesDamaged"));
}

TEST(DamagedSaves, ThatCannotBeSetAsideAreSaidToBeDamaged) {
    const LogCapture log;
    const TempFolder data;
    data.write(SqlitePreferences::kFileName, std::string(5000, 'x'));
    EXPECT_EQ(inReadOnlyFolder(data.path,
                               [&] {
                                   HeadlessGame game({.data = data.path});
                                   game.load(kFirstScene);
                                   game.step();
                                   // The result is 0 when the notice is there and 1 when it is
                                   // not, which the expectation outside compares with 0.
                                   return game.world.findObject("SavesDamagedKeptNotice") ? 0 : 1;
                               }),
              0);
}

}  // namespace
}  // namespace doors
