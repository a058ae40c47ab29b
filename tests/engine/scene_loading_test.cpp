/*
 * Writes small scene files and drawings into a temporary folder and loads them through a headless
 * game. The tests check how templates are filled in, which layers of a drawing are shown, and that
 * a faulty scene is refused as a whole. The fixture supplies the shared templates, load rewrites
 * the catalogue for each attempt, and errors are read from the captured log.
 */
#include <gmock/gmock.h>

#include "app/headless_game.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace doors {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class SceneLoading : public ::testing::Test {
protected:
    SceneLoading() {
        // The class state marks a layer that is not shown unless asked for, here open.
        assets.write("door.svg",
                     "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 20'>"
                     "<g id='frame'/><g id='shut'/><g id='open' class='state'/></svg>");
        assets.write("words17.yaml", "title: {en: Cellar}\nhints: [first, second]");
        // A parameter given as ~ has no default and must be passed, while size falls back to 40.
        assets.write("scenes/label.yaml",
                     "params: {text: ~, size: 40}\n"
                     "objects: [{name: $(text), Text: {text: $(text), size: $(size)}}]");
        // These two are faulty on purpose. They do no harm until a scene uses them.
        assets.write("scenes/loop.yaml", "objects: [{use: loop}]");
        assets.write("scenes/typo.yaml", "objects:\n  - name: a\n  - name: $(nothing)");
    }

    /// Loads a scene whose objects begin on line 2 of the catalogue.
    bool load(const std::string& objects) {
        // Two writes within one tick of the file system's clock would look like one.
        written_ += std::chrono::seconds(1);
        std::filesystem::last_write_time(assets.write("scenes.yaml", "scene:\n" + objects), written_);
        return game.load("scene");
    }
    template <class T>
    T& on(const std::string& name) {
        return *Ref<T>(Ref<SceneObject>(game.world.findObject(name))->find<T>());
    }

    // The order matters: the game is built with the path of the folder, and is destroyed before
    // the folder and the log.
    LogCapture log;
    TempFolder assets;
    HeadlessGame game{{.assets = assets.path}};

private:
    std::filesystem::file_time_type written_ = std::filesystem::file_time_type::clock::now();
};

// Room 17 first picks the data file words17.yaml. Then the inner $(language) becomes en, so that
// words.title.en gives Cellar. List indices start at 0, which makes words.hints.1 the word second.
TEST_F(SceneLoading, TemplatesTakeParametersDefaultsDataFilesAndSplicedLists) {
    assets.write("scenes/title.yaml", R"(
        params: {room: ~, language: en, extra: []}
        data: {words: words$(room).yaml}
        objects:
          - name: Title$(room)
            children:
              - {use: label, text: $(words.title.$(language)), size: 90}
              - $(extra)
              - {use: label, text: Hint $(words.hints.1)})");
    ASSERT_TRUE(load("- {use: title, room: 17, extra: [{name: X}, {use: label, text: Y}]}"));

    std::vector<std::string> names;
    for (const auto& child : game.world.findObject("Title17")->children()) names.push_back(child->name());
    // The two entries of extra stand in the list of children themselves, between their neighbours,
    // not as a list within it.
    EXPECT_THAT(names, ElementsAre("Cellar", "X", "Y", "Hint second"));
    // Cellar was given 90, and Y was given no size and takes the default.
    EXPECT_EQ(on<Text>("Cellar").fontSize(), 90);
    EXPECT_EQ(on<Text>("Y").fontSize(), 40);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SceneLoading, APictureShowsItsPlainLayersAndThoseThatAreSwitchedOn) {
    ASSERT_TRUE(load(R"(
        - {name: Plain, Picture: {sprite: door.svg}}
        - {name: Lock}
        - Picture:
            sprite: {file: door.svg, layers: [shut, open]}
            switched: {shut: {with: [Lock]}, open: {without: [Lock]}})"));
    // With no layers named, the sprite gets those without the class state, and its box comes from
    // the viewBox.
    EXPECT_EQ(on<Picture>("Plain").sprite(), (Sprite{"door.svg", {"frame", "shut"}, {0, 0, 10, 20}}));

    const auto layers = [&] {
        return std::get<DrawPicture>(game.world.picture().back().shape).sprite.layers;
    };
    // Both layers are named in the scene, but open waits for Lock to be away. The frame is missing
    // because naming layers replaces the default choice.
    EXPECT_THAT(layers(), ElementsAre("shut"));
    game.world.findObject("Lock")->setActive(false);
    EXPECT_THAT(layers(), ElementsAre("open"));
}

TEST_F(SceneLoading, AFaultySceneIsOneErrorWithFileAndLineAndChangesNothing) {
    // This scene has to survive the failed loads below.
    ASSERT_TRUE(load("- {name: Current}"));
    const struct {
        std::string object, says, place = "scenes.yaml:3: ";
    } cases[] = {
        {"{name: [}", ""},
        {"just words", ""},
        {"{rect: [1, 2]}", ""},
        {"{Buton: {}}", "Buton"},
        {"{Text: {txt: a}}", "txt"},
        {"{Text: {align: sideways}}", "sideways"},
        {"{Notices: {}}", "SaveFailed"},
        {"{Button: {calls: Se_go.Sego}}", "Se_go"},
        {"{Se_go: {}, Button: {calls: Se_go.Play}}", "Play"},
        {"{Button: {calls: show Nobody}}", "Nobody"},
        {"{when: {with: [Current]}}", "Current"},
        {"{name: First, Button: {calls: hide First}}", "more than one"},
        {"{Picture: {mirror: First}}", "First"},
        {"{Picture: {sprite: window.svg}}", "window.svg"},
        {"{Picture: {sprite: 'door.svg#ajar'}}", "ajar"},
        {"{use: nowhere}", "nowhere"},
        {"{use: label}", "text"},
        {"{use: label, text: a, colour: b}", "colour"},
        {"{use: typo}", "nothing", "scenes/typo.yaml:3: "},
        {"{use: loop}", "itself", "scenes/loop.yaml:1: "},
    };
    for (const auto& [object, says, place] : cases) {
        SCOPED_TRACE(object);
        EXPECT_FALSE(load("- {name: First}\n- " + object));
        // Exactly one error is expected. Taking the errors out of the log leaves it empty for the
        // next case.
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(AllOf(StartsWith(place), HasSubstr(says))));
        EXPECT_TRUE(game.world.findObject("Current"));
        // First is faultless and comes before the fault, so finding it would mean that half a
        // scene had been built.
        EXPECT_FALSE(game.world.findObject("First"));
    }
}

}  // namespace
}  // namespace doors
