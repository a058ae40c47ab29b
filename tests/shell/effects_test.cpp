/*
 * Steps text and picture effects through chosen amounts of time and compares what is drawn after
 * each step. Text is judged by the vertex colours of its mesh, pictures by their enabled state,
 * fill or rotation. Frame lengths matter: some effects advance by elapsed time and others by a
 * fixed amount a frame.
 */
#include "engine/widgets/picture.h"
#include "support/shell_fixture.h"

namespace doors {
namespace {

using namespace ::testing;

class Effects : public ShellFixture {
protected:
    /// The alpha of each letter that the scene's text draws.
    std::vector<int> letterAlphas() {
        // Each letter is a quad of four vertices, so reading each fourth vertex gives one alpha
        // per letter. Letters that have not begun to fade are missing from the mesh rather than
        // transparent.
        const Mesh mesh = object("Words").find<Text>()->buildMesh();
        std::vector<int> alphas;
        for (std::size_t vertex = 0; vertex < mesh.size(); vertex += 4)
            alphas.push_back(mesh[vertex].color.a);
        return alphas;
    }

    Picture& picture(const std::string& name) { return *object(name).find<Picture>(); }
};

TEST_F(Effects, LettersFadeInOneByOnePassingOverSpaces) {
    loadYaml("[{name: Words, Text: {text: a扉 c}, TextFader: {CharFadeDuration: 1}}]");
    // Half of a one second fade gives 255 * 0.5, cut to 127. The third 255 in the last two rows is
    // the space: it has a quad, but appears whole in the same frame in which the c starts.
    const std::vector<std::vector<int>> frames = {
        {127}, {255}, {255, 127}, {255, 255}, {255, 255, 255, 127}, {255, 255, 255, 255}};
    for (const auto& expected : frames) {
        EXPECT_TRUE(component("TextFader").enabled());
        world().frame(0.5);
        EXPECT_EQ(letterAlphas(), expected);
    }
    EXPECT_FALSE(component("TextFader").enabled());
    EXPECT_FALSE(component("CharLimiter").enabled());

    // Enabling the fader again starts over at the first letter: 255 * 0.25 is cut to 63, and the
    // other letters are gone.
    component("TextFader").setEnabled(true);
    world().frame(0.25);
    EXPECT_THAT(letterAlphas(), ElementsAre(63));
}

TEST_F(Effects, AFadeOfNoDurationShowsALetterAFrame) {
    loadYaml(
        "[{name: Words, Text: {text: 'a b'}, TextFader: {CharFadeDuration: 0, IgnoreWhiteSpaces: false}}]");
    // With spaces not ignored, the space uses up a frame of its own, so two steps show the a and
    // the space but not yet the b.
    step();
    step();
    EXPECT_THAT(letterAlphas(), ElementsAre(255, 255));
}

TEST_F(Effects, TextsFollowTheLanguage) {
    // Korean has a text but no size and keeps 40. Simplified Chinese has neither and keeps the
    // scene's own text; it does not borrow the traditional one.
    const std::tuple<Language, const char*, float> cases[] = {{Language::Japanese, "扉", 50},
                                                              {Language::Korean, "문", 40},
                                                              {Language::TraditionalChinese, "門", 60},
                                                              {Language::SimplifiedChinese, "door", 40}};
    for (const auto& [language, text, size] : cases) {
        restart({.language = language});
        loadYaml(R"(
- name: Words
  Text: {text: door, size: 40}
  TextLocalizer: {JapaneseText: 扉, JapaneseFontSize: 50, koreanText: 문, ChineseText: 門, ChineseFontSize: 60})");
        step();
        EXPECT_EQ(textOf("Words"), text);
        EXPECT_EQ(object("Words").find<Text>()->fontSize(), size);
    }
}

TEST_F(Effects, BlinkersKeepTheirIntervalsAndIgnoreAMissingPicture) {
    loadYaml("[{name: ImageBG, Picture: {}, EndingMovieNo18: {}, Tenmetsu: {}}]");
    // The times add up: drawn at 1.0 seconds, hidden at 1.5 and still at 4.0, drawn again at 4.5.
    for (const auto& [seconds, drawn] : {std::pair{1.0, true}, {0.5, false}, {2.5, false}, {0.5, true}}) {
        world().frame(seconds);
        EXPECT_EQ(picture("ImageBG").enabled(), drawn);
    }
}

TEST_F(Effects, TheNetworkLampBlinksOnlyOfflineAndCatchesUp) {
    loadYaml("[{name: on1, Picture: {}, NowNetwork: {}}]");
    wait(2.5);
    EXPECT_TRUE(picture("on1").enabled());
    globalFlags().set(global_flag::kOffline);
    // Three changes in three frames and then a rest: the time that passed online is worked off one
    // change a frame.
    for (const bool drawn : {false, true, false, false}) {
        step();
        EXPECT_EQ(picture("on1").enabled(), drawn);
    }
}

TEST_F(Effects, LoadingIndicatorsRunByFramesAndByTime) {
    loadYaml(R"(
- {name: Bar, Picture: {fillAmount: 0}, FillImageScript: {image: self}, load_icon: {}, nowload: {Del_time: 2}}
- {name: NowLoading})");
    // 1/256 is exact in binary, so the times add up without drift. The fill grows by 0.003 a
    // frame, whatever its length: 316 * 0.003 is 0.948.
    for (int frame = 0; frame < 316; ++frame) world().frame(1.0 / 256);
    EXPECT_NEAR(picture("Bar").fillAmount(), 0.948, 1e-4);
    // This frame brings the total to exactly 2 seconds, the Del_time. NowLoading is still there at
    // that moment and goes a frame later.
    world().frame(2 - 316.0 / 256);
    EXPECT_EQ(picture("Bar").fillAmount(), 1);
    EXPECT_FLOAT_EQ(object("Bar").rotation(), 160);
    EXPECT_TRUE(showing("NowLoading"));
    step();
    EXPECT_FALSE(showing("NowLoading"));
}

}  // namespace
}  // namespace doors
