/*
 * Plays presses, drags, taps and the back key into a small scene and checks who receives them.
 * Probes note the calls that buttons and sliders make, and takeEvents hands over those notes, so
 * an empty list means that nothing was called. One test also measures how much of a control a
 * finger can reach.
 */
#include <gmock/gmock.h>

#include "engine/reach.h"
#include "engine/widgets/slider.h"
#include "support/probe.h"

namespace doors {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Input = ProbedGame;

// Objects later in the list lie on top. The floor has no rectangle and fills the canvas, so its
// ping shows that whatever lies above let the tap through: a panel, a disabled shield, one under
// an inactive parent or one whose condition fails.
TEST_F(Input, TheTopmostShownControlTakesATap) {
    begin(R"(
        - {Probe: {tag: floor}, Button: {calls: Probe.Ping}}
        - {rect: [0, 0, 200, 100], Shield: {}}
        - {rect: [100, 0, 100, 100], Probe: {tag: top}, Button: {calls: Probe.Ping}}
        - {rect: [200, 0, 100, 100], Panel: {color: "#ffffff"}}
        - {name: Off, rect: [300, 0, 100, 100], active: false, children: [{Shield: {}}]}
        - {rect: [400, 0, 100, 100], Shield: {enabled: false}}
        - {rect: [500, 0, 100, 100], when: {with: [Off]}, Shield: {}}
        - {rect: [600, 0, 100, 100], clip: true, children: [{rect: [600, 0, 200, 100], Shield: {}}]}
        - position: [800, 100]
          children: [{rect: [0, 100, 100, 100], Probe: {tag: moved}, Button: {calls: Probe.Ping}}])");
    const Events floor{"floor ping"};
    const std::pair<float, Events> cases[] = {
        {50, {}},     {150, {"top ping"}}, {250, floor}, {350, floor},          {450, floor},
        {550, floor}, {650, {}},           {750, floor}, {850, {"moved ping"}}, {-1, {}},
    };
    // At 650 the shield is inside its parent's clip and blocks, while at 750 it is cut off and the
    // floor answers. At 850 the position lifts the child by 100, since positions count upwards,
    // which cancels the 100 in its rectangle and brings it under y 50.
    for (const auto& [x, events] : cases) {
        tap({x, 50});
        EXPECT_EQ(takeEvents(), events) << x;
    }
}

// The second scene's button is newer than the banner, but the kept shield must still block it.
TEST_F(Input, KeptObjectsLieOverLaterScenes) {
    begin("[{name: Banner, Shield: {}}]");
    object("Banner").keepAcrossScenes();
    begin("[{Probe: {tag: a}, Button: {calls: Probe.Ping}}]");
    tap({50, 50});
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(Input, APressComesToNothingIfItLeavesIsCoveredOrIsInterrupted) {
    begin(R"(
        - {name: Done, active: false}
        - {rect: [0, 0, 100, 100], Button: {calls: show Done}}
        - {name: Cover, active: false, Shield: {}})");
    // Nothing hides Done again between the attempts, so the single check at the end would catch a
    // call from any of them.
    world().press({50, 50});
    world().release({500, 50});
    world().press({500, 50});
    world().release({50, 50});

    world().press({50, 50});
    world().setPaused(true);
    world().setPaused(false);
    world().release({50, 50});

    world().press({50, 50});
    // Cover appears between press and release, so what lies on top must be looked at again on
    // release.
    object("Cover").setActive(true);
    world().release({50, 50});
    EXPECT_FALSE(object("Done").active());
}

TEST_F(Input, FeedbackChangesTheLookOfAButtonButNotWhereItIs) {
    begin(R"(
        - rect: [0, 100, 100, 100]
          Panel: {color: "#ffffff"}
          Probe: {tag: a}
          Button: {calls: Probe.Ping, feedback: true})");
    const DrawList atRest = world().picture();
    // One unit inside the top edge: if the area for taps shrank or moved with the look, the
    // release here could miss the button.
    const Vec2 topEdge{50, 101};
    world().press(topEdge);
    EXPECT_NE(world().picture(), atRest);
    world().release(topEdge);
    EXPECT_EQ(world().picture(), atRest);
    EXPECT_THAT(takeEvents(), ElementsAre("a ping"));
}

TEST_F(Input, ASliderFollowsADragBeyondItsEndsAndCallsOnlyOnAChange) {
    begin("[{rect: [100, 0, 400, 100], Probe: {tag: a}, Slider: {calls: Probe.Ping}}]");
    const auto& slider = component<Slider>("Slider");
    world().press({300, 50});
    // The slider runs from 100 to 500, so 300 is halfway.
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    world().drag({900, 900});
    // The value is already held at 1, so this drag makes no call. The two pings are for 0.5 and 1,
    // and the drag after the release is ignored.
    world().drag({950, 900});
    world().release({950, 900});
    world().drag({300, 50});
    EXPECT_EQ(slider.value(), 1);
    EXPECT_THAT(takeEvents(), ElementsAre("a ping", "a ping"));
}

TEST_F(Input, TheBackKeyIsDownForOneFrame) {
    world().pressBackKey();
    world().update(HeadlessGame::kFrameSeconds);
    EXPECT_TRUE(world().backKeyDown());
    // The key stays down through the update, so that components can see it, and is cleared only by
    // the end of the frame.
    world().endFrame();
    EXPECT_FALSE(world().backKeyDown());
}

TEST_F(Input, ReachIsTheRoomiestUncoveredPart) {
    begin(R"(
        - {rect: [-100, 0, 600, 300], Button: {}}
        - {rect: [120, 0, 50, 50], Button: {}}
        - {rect: [100, 0, 200, 250], Shield: {}})");
    const auto reaches = measureReach(world());
    // The shield is measured as well as the two buttons.
    ASSERT_EQ(reaches.size(), 3u);
    // The part left of the canvas, from -100 to 0, does not count.
    EXPECT_EQ(reaches[0].box, (Rect{0, 0, 500, 300}));
    // The shield leaves 100 x 300 on the left, 200 x 300 on the right and 500 x 50 below, of which
    // the right is roomiest.
    EXPECT_EQ(reaches[0].free, (Rect{300, 0, 200, 300}));
    EXPECT_TRUE(reaches[1].free.empty());
}

}  // namespace
}  // namespace doors
