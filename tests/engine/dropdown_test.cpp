/*
 * Drives an open dropdown list with the wheel, drags and taps, and judges it by the row texts in
 * the picture and by the indices its listener receives. The fixture fills the list and opens it,
 * so a test starts with rows 0 to 3 in view.
 */
#include "engine/widgets/dropdown.h"

#include "support/shell_fixture.h"

namespace doors {
namespace {

using namespace ::testing;

/// A hundred rows of 130, four of them in view from y 200.
class DropdownTest : public ShellFixture {
protected:
    DropdownTest() {
        loadYaml(R"(
- {name: Box, rect: [0, 0, 800, 130], Text: {}, Dropdown: {caption: self, popup: Rows, list: Rows}}
- {name: Rows, active: false, rect: [0, 200, 800, 520], OptionList: {}})");
        std::vector<Option> options;
        for (int row = 0; row < 100; ++row) options.push_back({std::to_string(row)});
        component<Dropdown>("Dropdown").setOptions(options);
        component<Dropdown>("Dropdown").listen([this](int index) { changes.push_back(index); });
        tapOn("Box");
    }

    // Reads the rows from the picture, so a row that is only partly in view counts too. The
    // caption of Box lies at y 0 and is left out by the test on y.
    std::vector<std::string> rowsDrawn() {
        std::vector<std::string> rows;
        for (const DrawCommand& command : world().picture()) {
            const auto* text = std::get_if<DrawText>(&command.shape);
            if (text && command.box.y > 0) rows.push_back(text->text);
        }
        return rows;
    }

    void drag(Vec2 from, Vec2 to) {
        world().press(from);
        world().drag(to);
        world().release(to);
    }

    std::vector<int> changes;
};

TEST_F(DropdownTest, ScrollsWithinItsEndsAndDrawsOnlyTheRowsInView) {
    world().scroll({100, 300}, 5);
    EXPECT_THAT(rowsDrawn(), ElementsAre("0", "1", "2", "3"));
    // One step of the wheel moves three rows, or 390 units.
    world().scroll({100, 300}, -1);
    EXPECT_THAT(rowsDrawn(), ElementsAre("3", "4", "5", "6"));
    // 195 units are one and a half rows, which puts the top at 4.5: rows 4 and 8 are both cut, and
    // five are drawn.
    drag({100, 600}, {100, 405});
    EXPECT_THAT(rowsDrawn(), ElementsAre("4", "5", "6", "7", "8"));
    // Near the right edge a drag downwards moves on through the list, the opposite of dragging the
    // rows. It stops at 96, the last top row that still fills the view.
    drag({750, 300}, {750, 1900});
    EXPECT_THAT(rowsDrawn(), ElementsAre("96", "97", "98", "99"));
    EXPECT_THAT(changes, IsEmpty()) << "a drag picks nothing";
}

TEST_F(DropdownTest, AnUnsteadyTapPicksAndTheListReopensAtTheChoice) {
    world().scroll({100, 300}, -10);
    // After 30 rows of scrolling, y 400 and 408 both fall in the second row in view, which is 31.
    // A movement this small still counts as a tap.
    drag({100, 400}, {104, 408});
    EXPECT_EQ(textOf("Box"), "31");
    EXPECT_FALSE(showing("Rows"));

    tapOn("Box");
    // Had the list reopened at its top, this tap would pick another row and add a second change.
    tapOn("Rows");
    EXPECT_FALSE(showing("Rows"));
    EXPECT_THAT(changes, ElementsAre(31)) << "the same choice again is no change";
}

}  // namespace
}  // namespace doors
