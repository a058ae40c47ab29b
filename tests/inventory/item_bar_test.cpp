/*
 * Checks the item bar through its flags, shown objects and sounds: selecting, refusing and
 * dropping items, opening the selected one, and choosing the layers of its icon. Each test loads
 * just the classes it needs, sets flags, and then calls methods by name or steps the world so that
 * the rules run.
 */
#include "support/rules_fixture.h"

namespace doors {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ItemBarTest : public RulesFixture {
protected:
    /// The slots whose object of that stem is shown.
    std::vector<int> slotsShowing(const std::string& stem) {
        std::vector<int> slots;
        // Slots count from 1, and the names take the number without a leading zero, as in Waku3.
        for (int item = 1; item <= kItemCount; ++item) {
            if (shown(stem + std::to_string(item))) slots.push_back(item);
        }
        return slots;
    }
};

TEST_F(ItemBarTest, OneSlotAtATimeIsSelectedAndFramed) {
    loadClasses(16, {"ItemWakuNo16"});
    setOnly({3, 10});
    step();
    call("ItemWakuNo16.ITEM10waku");
    call("ItemWakuNo16.ITEM03waku");
    // Item n is held by flag n and selected by flag 10 + n. Selecting 3 after 10 therefore sets 13
    // and clears 20.
    EXPECT_THAT(flagsSet(), ElementsAre(3, 10, 13));
    EXPECT_THAT(slotsShowing("Waku"), ElementsAre(3));

    // A second tap on the selected slot takes the selection back, with the same sound.
    call("ItemWakuNo16.ITEM03waku");
    EXPECT_THAT(flagsSet(), ElementsAre(3, 10));
    EXPECT_THAT(slotsShowing("Waku"), IsEmpty());
    EXPECT_THAT(takeSounds(), ElementsAre(8, 8, 8));
}

TEST_F(ItemBarTest, EmptyAndUsedUpSlotsShowNoIconAndTakeNoTap) {
    loadClasses(16, {"ItemWakuNo16", "IconShowDelNo16"});
    // Item 1 was never taken. Item 2 was taken, but flag 22, which is 20 + 2, marks it as used up,
    // so only 3 keeps an icon.
    setOnly({2, 3, 22});
    step();
    call("ItemWakuNo16.ITEM01waku");
    call("ItemWakuNo16.ITEM02waku");
    EXPECT_THAT(slotsShowing("Item"), ElementsAre(3));
    EXPECT_THAT(flagsSet(), ElementsAre(2, 3, 22));
    EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_F(ItemBarTest, ASavedSelectionIsDroppedExceptInRoom29) {
    for (const int room : {28, 29}) {
        loadClasses(room, {"ItemWakuNo" + std::to_string(room)});
        // Flag 14 is the saved selection of item 4. No frame is shown in either room, even though
        // room 29 keeps the flag.
        setOnly({4, 14});
        step();
        EXPECT_EQ(flags().get(14), room == 29);
        EXPECT_THAT(slotsShowing("Waku"), IsEmpty());
    }
}

TEST_F(ItemBarTest, TheChooserOpensTheSelectedItemInItsLookUntilItIsClosed) {
    loadClasses(29, {"ItemWakuNo29", "MoveAboutItemsNo29"});
    // Calls the method of every item, so the tests also show that items which are not selected
    // stay closed.
    const auto openAll = [this] {
        for (int item = 1; item <= kItemCount; ++item)
            call("MoveAboutItemsNo29.Item" + std::to_string(item) + "Open");
    };
    // Flag 80 is set without 79, and item 1 must not open in that state. Once 79 is set too, it
    // opens in look 3.
    setOnly({1, 2, 78, 80, 82});
    call("ItemWakuNo29.ITEM01waku");
    openAll();
    EXPECT_EQ(object("PanelItems").position(), kNowhere) << "the third look was reached without the second";

    flags().set(79);
    openAll();
    EXPECT_EQ(closeUp(), (CloseUp{1, 3}));

    call("ItemWakuNo29.ITEM_CLOSE");
    openAll();
    EXPECT_EQ(object("PanelItems").position().x, -1500);
    EXPECT_THAT(slotsShowing("Waku"), IsEmpty());
}

TEST_F(ItemBarTest, AnIconLayerCanComeBack) {
    loadClasses(18, {"ItemIconNo18"});
    flags().set(106);
    step();
    EXPECT_FALSE(shown("Icon3_1"));
    // Flag 106 is still set here, so 132 has to win over it for the layer to return.
    flags().set(132);
    step();
    EXPECT_TRUE(shown("Icon3_1"));
}

TEST_F(ItemBarTest, LookRulesThatShareANameAreOneMethod) {
    loadClasses(26, {"ItemIconNo26"});
    setOnly({79, 84});
    // One call has to settle all the layers checked below, with no second call for a rule of the
    // same name.
    call("ItemIconNo26.ITEM02");
    EXPECT_FALSE(shown("Icon2_3") || shown("Icon2_4"));
    EXPECT_TRUE(shown("Icon1_1") && shown("Icon2_2"));
}

}  // namespace
}  // namespace doors
