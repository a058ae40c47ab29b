/*
 * Plays the dial locks through their public methods and judges them by sounds, stage, shown
 * objects and flags. A test loads one lock with loadLock, which also remembers its class name for
 * turn and check to call. Dials keep their values between calls, so later taps add to earlier
 * ones, and taking the sounds empties the record for the next check.
 */
#include "engine/widgets/picture.h"
#include "framework/fade_manager.h"
#include "support/rules_fixture.h"

namespace doors {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class DialLockTest : public RulesFixture {
protected:
    void loadLock(int room, const std::string& className) {
        lock_ = className;
        loadClasses(room, {className});
        step();
    }

    /// Taps each dial so many times, and gives the sounds of that.
    std::vector<int> turn(const std::vector<int>& taps) {
        for (std::size_t dial = 0; dial < taps.size(); ++dial) {
            for (int count = 0; count < taps[dial]; ++count)
                call(lock_ + ".PushBotton" + std::to_string(dial + 1));
        }
        return takeSounds();
    }

    std::vector<int> check() {
        call(lock_ + ".AnswerButton");
        return takeSounds();
    }

    std::vector<std::string> pictureOn(const std::string& dial) {
        return object(dial).find<Picture>()->sprite().layers;
    }

private:
    std::string lock_;
};

TEST_F(DialLockTest, EachDialWrapsWithinItsOwnBand) {
    loadLock(26, "No26kinkoAnswer");
    EXPECT_THAT(turn({1, 1}), ElementsAre(36, 36));
    EXPECT_THAT(pictureOn("Dial0"), ElementsAre("value13"));
    EXPECT_THAT(pictureOn("Dial1"), ElementsAre("value1"));
    // With these, Dial0 has had twelve taps: the first showed 13 and the twelfth wraps it round to
    // 12. Dial1 has had eleven and stands at 11.
    turn({11, 10});
    EXPECT_THAT(pictureOn("Dial0"), ElementsAre("value12"));
    EXPECT_THAT(pictureOn("Dial1"), ElementsAre("value11"));
}

TEST_F(DialLockTest, NeedsCombinationAndGuardAndKeepsItsValuesEitherWay) {
    loadLock(16, "No16box6Answer");
    setOnly({143});
    turn({2, 3, 4});
    EXPECT_THAT(check(), ElementsAre(5));
    // One more tap makes the dials 2, 3, 5, which is the combination, but without flag 143 the
    // answer is still a refusal.
    turn({0, 0, 1});
    setOnly({});
    EXPECT_THAT(check(), ElementsAre(5));
    EXPECT_EQ(stage(), 0);

    setOnly({143});
    EXPECT_THAT(check(), ElementsAre(4));
    // A second success without new taps shows that opening the lock does not reset its dials.
    EXPECT_THAT(check(), ElementsAre(4));
    EXPECT_EQ(stage(), 188);
}

TEST_F(DialLockTest, TheFlagOnlyLockNeedsAllOfItsFlags) {
    loadLock(16, "No16box5Answer");
    setOnly({144, 145});
    // This lock spells its method AnswerBotton, so check(), which calls AnswerButton, does not fit
    // it.
    call("No16box5Answer.AnswerBotton");
    flags().set(146);
    call("No16box5Answer.AnswerBotton");
    EXPECT_THAT(takeSounds(), ElementsAre(5, 4));
}

TEST_F(DialLockTest, AOneShotLockPlaysItsStepsAndThenRefuses) {
    loadLock(24, "No24box5Answer");
    turn({5, 8, 2, 3});
    EXPECT_THAT(check(), ElementsAre(28, 6));
    wait(3.1);
    EXPECT_EQ(stage(), 104);
    EXPECT_TRUE(!shown("kinko2") && shown("kinko3"));
    wait(3);
    // The dials still hold the right values, so the single sound 6, without 28, comes from the
    // lock having been used.
    EXPECT_THAT(check(), ElementsAre(6));
    EXPECT_EQ(stage(), 65);
}

TEST_F(DialLockTest, TheRocketRisesAndEndsTheRoom) {
    loadLock(21, "No21box3Answer");
    turn({2, 0, 3});
    check();
    wait(1.9);
    EXPECT_EQ(object("ROKET").position(), kNowhere);
    // This is 14.9 seconds after the check: the rocket has moved in height alone, and the clear
    // mark is not set yet. The last 0.2 seconds cross the end of the sequence.
    wait(13);
    EXPECT_EQ(object("ROKET").position().x, kNowhere.x);
    EXPECT_GT(object("ROKET").position().y, 0);
    EXPECT_FALSE(globalFlags().get(17));
    wait(0.2);
    EXPECT_TRUE(component<FadeManager>("FadeManager").leaving());

    restart();
    // Reading the flags anew after a restart shows that the mark was saved and not just held in
    // memory.
    globalFlags().load();
    EXPECT_TRUE(globalFlags().get(17));
}

TEST_F(DialLockTest, ASceneThatShortChangesALockIsRefused) {
    // The two numbers are the lengths given to boxButton and boxPicture. Each is one short in
    // turn, and then the exact pair, 3 and 30, loads.
    EXPECT_THAT([this] { loadClasses(29, {"No29box2Answer"}, 2, 30); },
                ThrowsMessage<DataError>(HasSubstr("No29box2Answer: boxButton needs 3 entries but has 2")));
    EXPECT_THAT([this] { loadClasses(29, {"No29box2Answer"}, 3, 29); },
                ThrowsMessage<DataError>(HasSubstr("boxPicture needs 30 entries but has 29")));
    EXPECT_NO_THROW(loadClasses(29, {"No29box2Answer"}, 3, 30));
}

}  // namespace
}  // namespace doors
