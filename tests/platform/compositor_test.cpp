/*
 * Checks the painter of SVG and PNG pictures, boxes and text by looking at single pixels,
 * comparing whole images and measuring letter boxes. The picture tests write small files to a
 * temporary folder, draw them and compare colours, so that layers, cameras, bands, tiers and
 * partial redraws can be told from a plain full painting. The text tests rebuild lines from the
 * box of each letter and check where those lines break and how long they are. The fixture's
 * compositor reads from the temporary folder; the tests of line breaks make one per language.
 */
#include "platform/compositor.h"

#include <gmock/gmock.h>

#include "engine/data.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace doors {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Black also stands for bare canvas: tests expect it wherever nothing was painted.
constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// The 100 x 100 view box makes one unit one pixel in drawn(), so the tests can use the file's
// coordinates directly.
std::string svg(const std::string& content) {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>" + content + "</svg>";
}

class CompositorTest : public ::testing::Test {
protected:
    CompositorTest() {
        // The door is moved 50 to the right, so its leaf covers x 60 to 90 and y 20 to 60, the
        // same place as the blue of the open state. Its stroke of 8 reaches 4 further out on each
        // side.
        assets.write("wall.svg", svg(R"svg(
            <defs><rect id="unused"/></defs>
            <g id="wall"><rect width="100" height="100" fill="red"/></g>
            <g id="door" transform="translate(50 0)">
              <rect id="leaf" x="10" y="20" width="30" height="40" fill="lime" stroke="lime" stroke-width="8"/>
              <rect id="area" x="1" y="2" width="3" height="4" fill="none"/>
            </g>
            <g id="open" class="state"><rect x="60" y="20" width="30" height="40" fill="blue"/></g>)svg"));
    }

    /// The top left 100 x 100 of the canvas, with the picture filling it.
    Image drawn(const DrawPicture& picture) {
        constexpr Rect kBox{0, 0, 100, 100};
        Image image({100, 100});
        compositor.draw({{picture, kBox}}, image, kBox);
        return image;
    }

    LogCapture log;
    TempFolder assets;
    // Must come after assets, because members are built in the order they are declared and this
    // one needs the folder's path.
    Compositor compositor{assets.path, Language::English};
};

TEST_F(CompositorTest, IndexesLayersAndMeasuresElements) {
    // A missing file and a repeated name in the list must not make prepare() throw.
    compositor.prepare({"wall.svg", "missing.svg", "wall.svg"});
    const auto info = compositor.inspect("wall.svg");
    EXPECT_EQ(info->bounds, (Rect{0, 0, 100, 100}));
    // The defs element is not a layer, which leaves wall, door and open, in the order of the file.
    ASSERT_EQ(info->layers.size(), 3u);
    EXPECT_FALSE(info->layers[1].state);
    EXPECT_TRUE(info->layers[2].state);
    EXPECT_EQ(info->layerOf.at("leaf"), "door");
    EXPECT_FALSE(info->layerOf.contains("unused"));
    // Boxes include the group's shift but not the stroke: the leaf is at 10 + 50 = 60. An element
    // without paint can be measured too, as the area at 1 + 50 = 51 shows.
    EXPECT_EQ(compositor.elementBox("wall.svg", "leaf"), (Rect{60, 20, 30, 40}));
    EXPECT_EQ(compositor.elementBox("wall.svg", "area"), (Rect{51, 2, 3, 4}));
}

TEST_F(CompositorTest, PaintsOnlyTheSpritesLayersThroughItsCamera) {
    // This pixel lies in both the leaf and the open state. Green turns to blue because the later
    // layer covers the earlier one.
    EXPECT_EQ(drawn({{"wall.svg", {"wall", "door"}}}).at(75, 40), kGreen);
    EXPECT_EQ(drawn({{"wall.svg", {"wall", "door", "open"}}}).at(75, 40), kBlue);
    EXPECT_EQ(drawn({{"wall.svg", {"door"}}}).at(10, 10), kBlack);

    // This camera sees nothing of the door but its stroke.
    const Image near = drawn({{"wall.svg", {"wall", "door"}, {48, 30, 10, 10}}});
    // The camera spans 10 units over 100 pixels and starts at x = 48. The stroke starts at 60 - 4
    // = 56, which is 8 units in, so pixel 80 is the first green one.
    EXPECT_EQ(near.at(79, 50), kRed);
    EXPECT_EQ(near.at(80, 50), kGreen);
}

TEST_F(CompositorTest, KeepsEdgesOnTheirPixelsAtAnyScaleAndMeasuresAfterPainting) {
    // At 0.37 pixels a unit, an edge 900 units in falls exactly between two pixels.
    assets.write("wide.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1000 1000'>"
                 "<g id='edge'><rect x='900' width='100' height='1000' fill='red'/></g></svg>");
    constexpr Rect kBox{0, 0, 370, 370};
    Image image({370, 370});
    compositor.draw({{DrawPicture{{"wide.svg", {"edge"}}}, kBox}}, image, kBox);
    // The edge is at 900 x 0.37 = 333, so pixel 332 must stay bare and 333 be fully red. A blend
    // in either would mean that the edge had moved.
    EXPECT_EQ(image.at(332, 100), kBlack);
    EXPECT_EQ(image.at(333, 100), kRed);
    // The box is in the file's own units, so painting at another scale beforehand must not change
    // it.
    EXPECT_EQ(compositor.elementBox("wide.svg", "edge"), (Rect{900, 0, 100, 1000}));
}

TEST_F(CompositorTest, PaintsALargePictureInBandsThatMeetWithoutASeam) {
    assets.write("scene.svg", svg(R"svg(
        <defs><radialGradient id="glow"><stop stop-color="yellow"/><stop offset="1" stop-color="red"
          stop-opacity="0"/></radialGradient></defs>
        <g id="sky"><rect width="100" height="100" fill="#203060"/></g>
        <g id="sun"><circle cx="50" cy="50" r="45" fill="url(#glow)" stroke="white" stroke-width="1.3"/></g>
        <g id="rope"><path d="M3 0L97 100M0 61.7H100" fill="none" stroke="lime" stroke-width="2.1"/></g>)svg"));
    const std::vector<std::string> layers{"sky", "sun", "rope"};
    constexpr int kSide = 400;
    Image whole({kSide, kSide});
    compositor.draw({{DrawPicture{{"scene.svg", layers}}, {0, 0, 100, 100}}}, whole, {0, 0, 100, 100});

    // Slices small enough to be painted whole, one after another.
    constexpr int kSlices = 5;
    // A slice is 20 units or 80 pixels high, the same 4 pixels a unit as the whole picture. Row y
    // of slice 2 must therefore match row y + 160 of the whole.
    constexpr float kSlice = 100.0f / kSlices;
    int worst = 0;
    for (int slice = 0; slice < kSlices; ++slice) {
        const Rect box{0, 0, 100, kSlice};
        Image part({kSide, kSide / kSlices});
        compositor.draw({{DrawPicture{{"scene.svg", layers, {0, slice * kSlice, 100, kSlice}}}, box}}, part,
                        box);
        for (int y = 0; y < part.size.height; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const Color a = part.at(x, y);
                const Color b = whole.at(x, y + slice * part.size.height);
                // Keeps the largest difference of any channel in any pixel, so that a single bad
                // row cannot be lost in an average.
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
    }
    // Where a sloping edge crosses from one band into the next, cairo may shade a pixel a shade apart.
    EXPECT_LE(worst, 8);
    // Shows that the two did not match merely by being blank. Row 247 covers 61.75 to 62 units,
    // inside the level rope, which spans 60.65 to 62.75.
    EXPECT_EQ(whole.at(20, 247), kGreen);
}

TEST_F(CompositorTest, PaintsALargeLayerInTiersJustAsWhole) {
    // A floor of tiles, and over it see-through strokes that cross every tier's edge: a row painted by two
    // tiers, or by none, would show.
    std::string tiles;
    std::string strokes;
    for (int i = 0; i < 400; ++i) {
        // Twenty tiles to a row, each 5 units wide. Adding the row number i / 20 shifts the
        // colours by one in each row, which makes a chequerboard.
        tiles += "<rect x='" + std::to_string(i % 20 * 5) + "' y='" + std::to_string(i / 20 * 5) +
                 "' width='5' height='5' fill='" + ((i + i / 20) % 2 ? "#345" : "#cba") + "'/>";
    }
    for (int i = 0; i < 320; ++i) {
        // Each stroke runs from the top edge to the bottom one, the first from x = 0 to 100 and
        // the last from 95.7 to 4.3. At an opacity of 0.3, painting a row twice gives another
        // colour than painting it once.
        strokes += "<path d='M" + std::to_string(i * 0.3) + " 0L" + std::to_string(100 - i * 0.3) +
                   " 100' stroke='white' stroke-opacity='.3' stroke-width='0.4'/>";
    }
    // Thin lines just past where tiers meet, in rows that the tier above paints.
    for (int edge = 1; edge < 8; ++edge) {
        // The edges are 12.5 units apart, for eight tiers. The first line covers 12.55 to 12.75,
        // just below its edge.
        strokes += "<rect y='" + std::to_string(edge * 12.5 + 0.05) + "' width='100' height='0.2'/>";
    }
    // A layer with a style of its own is recorded whole.
    const auto scene = [&](const std::string& whole) {
        return svg("<g id='floor'" + whole + ">" + tiles + "</g><g id='lines'" + whole + ">" + strokes +
                   "</g>");
    };
    // The two files hold the same shapes and differ only in the attribute on their groups, so a
    // difference in the pixels comes from the way the layers are painted.
    assets.write("tiers.svg", scene(""));
    assets.write("whole.svg", scene(" style=''"));

    // Large enough to be painted in bands, and small enough to be painted in one pass.
    for (const int side : {420, 70}) {
        Image tiers({side, side});
        Image whole({side, side});
        const Rect box{0, 0, 100, 100};
        compositor.draw({{DrawPicture{{"tiers.svg", {"floor", "lines"}}}, box}}, tiers, box);
        compositor.draw({{DrawPicture{{"whole.svg", {"floor", "lines"}}}, box}}, whole, box);
        int worst = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const Color a = tiers.at(x, y);
                const Color b = whole.at(x, y);
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        EXPECT_LE(worst, 8) << side;
    }
}

TEST_F(CompositorTest, FillsFromTheLeftAndTurnsAnticlockwise) {
    // 0.3 of 100 pixels is 30 columns, 0 to 29, so column 30 is the first bare one.
    const Image half = drawn({.sprite = {"wall.svg", {"wall"}}, .fill = 0.3f});
    EXPECT_EQ(half.at(29, 50), kRed);
    EXPECT_EQ(half.at(30, 50), kBlack);
    // A quarter turn anticlockwise about the centre brings (75, 40), inside the blue, to (40, 25).
    // Turned clockwise, that pixel would show (25, 60), which is bare.
    EXPECT_EQ(drawn({.sprite = {"wall.svg", {"open"}}, .rotation = 90}).at(40, 25), kBlue);
}

TEST_F(CompositorTest, ReadsAChangedFileAgain) {
    EXPECT_EQ(drawn({{"wall.svg", {"wall"}}}).at(5, 5), kRed);
    // The name and the compositor stay the same, so anything remembered of the old content has to
    // be dropped when the file changes.
    assets.write("wall.svg", svg("<g id='wall'><rect width='100' height='100' fill='blue'/></g>"));
    EXPECT_EQ(drawn({{"wall.svg", {"wall"}}}).at(5, 5), kBlue);

    std::filesystem::remove(assets.path / "wall.svg");
    EXPECT_EQ(drawn({{"wall.svg", {"wall"}}}).at(5, 5), kBlack);
    // Drawing a file that is gone logs one error and paints nothing; it does not throw.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("wall.svg")));
}

TEST_F(CompositorTest, SaysWhatIsWrongWithAFile) {
    const struct {
        std::string file, content, reason;
    } cases[] = {
        {"torn.svg", "<svg>\n<g>\n</svg>", "line 3"},
        {"sizeless.svg", "<svg/>", "viewBox"},
        {"loose.svg", svg("<rect/>"), "<rect>"},
        {"twice.svg", svg("<g id='a'/><g id='a'/>"), "'a' is used twice"},
        {"text.png", "text", "PNG"},
    };
    for (const auto& [file, content, reason] : cases) {
        assets.write(file, content);
        EXPECT_THAT([&] { compositor.inspect(file); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

TEST_F(CompositorTest, ACaptureHasTheScreensSizeAndCanBeASprite) {
    // capture() is given no image, so its size comes from this call.
    compositor.setScreenSize({90, 160});
    ASSERT_TRUE(compositor.capture({{DrawBox{kBlue, kBlue}, kCanvas}}, assets.path / "shot.png"));
    EXPECT_EQ(compositor.inspect("shot.png")->bounds, (Rect{0, 0, 90, 160}));

    // The tall picture keeps its proportions in the square box: 160 shrinks to 100, so 90 becomes
    // about 56, centred from 22 to 78. Column 10 is therefore left bare.
    const Image image = drawn({{"shot.png"}});
    EXPECT_EQ(image.at(50, 50), kBlue);
    EXPECT_EQ(image.at(10, 50), kBlack);
    // A folder that does not exist makes capture() return false instead of throwing.
    EXPECT_FALSE(compositor.capture({}, assets.path / "no-folder/shot.png"));
}

TEST_F(CompositorTest, GivesOneBoxPerCharacterAndKeepsLongTextsInTheirBox) {
    const auto boxes = compositor.letterBoxes("fi 扉\n문𠮷", {.size = 40}, {400, 200});
    // The space and the line break have boxes of their own, f and i are not merged into one, and
    // the last character counts once although it takes four bytes in UTF-8.
    ASSERT_EQ(boxes.size(), 7u);
    EXPECT_LT(boxes[0].x, boxes[1].x);
    EXPECT_NEAR(boxes[3].w, 40, 0.1);
    // Letter 5 is the first after the line break, so it must start below the middle of letter 3.
    EXPECT_GT(boxes[5].y, boxes[3].centre().y);

    for (const std::string& text :
         {std::string(200, 'W'), std::string("one two three four five six seven")}) {
        // At size 90 neither text fits as it is: the first has no space to break at, and the
        // second has too many words. The limits leave one unit around the box for rounding.
        for (const Rect& box : compositor.letterBoxes(text, {.size = 90}, {300, 100})) {
            EXPECT_TRUE(box.x > -1 && box.right() < 301 && box.y > -1 && box.bottom() < 101) << text;
        }
    }
}

/// A text's letters, one code point each, as the letter boxes count them.
std::u32string lettersOf(const std::string& text) {
    std::u32string letters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The first byte tells the length of a UTF-8 sequence. For 扉, E6 89 89, it is 3; the mask
        // 0x7F >> 3 leaves 6, and two steps of six bits give 0x6249. The text must be valid UTF-8,
        // as nothing here checks it.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) code = code << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        letters += code;
        at += length;
    }
    return letters;
}

// The first letter is an index that serves both the boxes and the letters, while left and right
// are positions in the layout.
struct Line {
    std::size_t first = 0;
    float left = 0;
    float right = 0;
};

/// The lines of a laid out text, from the letter boxes: the first letter of each, and where its ink spans.
std::vector<Line> linesOf(const std::vector<Rect>& boxes, const std::u32string& letters) {
    std::vector<Line> lines;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // A box begins a new line when its top is more than 1 below that of the line's first
        // letter. The margin keeps small differences in height within one line.
        if (lines.empty() || boxes[i].y > boxes[lines.back().first].y + 1) {
            lines.push_back({i, boxes[i].x, boxes[i].x});
        }
        // Spaces and marks of no width would make a line look longer than its ink. Boxes and
        // letters share one index, so both lists must have the same length.
        if (boxes[i].w > 0 && letters[i] != U' ' && letters[i] != U'\u3000') {
            lines.back().left = std::min(lines.back().left, boxes[i].x);
            lines.back().right = std::max(lines.back().right, boxes[i].right());
        }
    }
    return lines;
}

/// Where a line may start: after a space, a phrase mark or a mark that ends a phrase, or at an opening
/// bracket.
bool startsAPhrase(const std::u32string& letters, std::size_t at) {
    // Reads the letter before, so it must not be asked about letter 0; the callers skip the first
    // line. A hyphen is not among the marks, so a break inside "well-thumbed" counts as wrong.
    const std::u32string_view ends = U" \u3000\n、。，！？；：」』）…—,.!?;:)";
    return ends.find(letters[at - 1]) != ends.npos ||
           std::u32string_view(U"「『（(").find(letters[at]) != std::u32string_view::npos;
}

TEST_F(CompositorTest, BreaksLinesOnlyBetweenPhrases) {
    const struct {
        Language language;
        std::string text;
    } cases[] = {
        {Language::Korean, "문을 열었습니다. 열두 시 오 분 전, 탑의 시계가 모두 멈췄다."},
        {Language::Japanese,
         "大みそかの 夜、塔の 時計が ひとつ残らず 十二時五分前で 止まった。探偵オーラ・ヴェンに 雇って"},
        {Language::TraditionalChinese,
         "點一下 可疑 之處就能靠近 查看。用箭頭 轉向或後退。每道鎖的線索 都在 房間裡。"},
        {Language::English,
         "A four-pointed clock hand, and the code 7,362 from Madame Solvay's well-thumbed notebook."},
    };
    for (const auto& [language, text] : cases) {
        Compositor setter{assets.path, language};
        const std::u32string letters = lettersOf(text);
        // Three widths move the breaks to different places in the same text.
        for (const float width : {230.f, 320.f, 470.f}) {
            const auto boxes = setter.letterBoxes(text, {.size = 30, .align = Align::Left}, {width, 900});
            ASSERT_EQ(boxes.size(), letters.size()) << text;
            const auto lines = linesOf(boxes, letters);
            // A text on one line would pass the checks below without testing any break.
            EXPECT_GT(lines.size(), 1u) << text << " at " << width;
            for (const Line& line : lines) {
                EXPECT_LE(line.right, width + 0.5f) << text << " at " << width;
                if (line.first > 0) {
                    EXPECT_TRUE(startsAPhrase(letters, line.first))
                        << text << " at " << width << " breaks before letter " << line.first;
                }
            }
        }
    }
    // A phrase mark is not drawn, but the space between a Japanese word and an English one is.
    Compositor japanese{assets.path, Language::Japanese};
    const auto marked =
        japanese.letterBoxes("時計が 止まった Doors 扉", {.size = 40, .align = Align::Left}, {900, 100});
    // Letter 3 is the space between two Japanese phrases: it has no width, and letter 4 follows
    // letter 2 directly. Letter 8 stands before "Doors" and keeps its width.
    EXPECT_NEAR(marked[3].w, 0, 0.01);
    EXPECT_NEAR(marked[4].x, marked[2].right(), 0.01);
    EXPECT_GT(marked[8].w, 5);
}

TEST_F(CompositorTest, NarrowsACentredParagraphSoThatItsLastLineIsNotLeftShort) {
    const struct {
        Language language;
        std::string text;
    } cases[] = {
        {Language::English,
         "The lift sighs down to the street, where Grandad is pretending not to have worried. "
         "You open the jar, and the fireflies climb home to the roof. Up there, just for a "
         "moment, the rocket's window seems to wink."},
        {Language::Japanese,
         "ベルが 鳴り、雪の 通りへ。振り返ると、ねぼすけたちまで 飛び出して アンコールが 始まった。"
         "朝には みんな 棚に 元どおり。家まで ついてきた、ブリキの ネズミ一匹を のぞいて。"},
        {Language::TraditionalChinese,
         "十二響 鐘聲 傳遍 雪中的小鎮，夜空 綻開了煙火。天橋的盡頭，師傅正看著 懷錶。"},
    };
    constexpr Vec2 kBox{980, 400};
    for (const auto& [language, text] : cases) {
        Compositor setter{assets.path, language};
        const std::u32string letters = lettersOf(text);
        for (const float size : {30.f, 37.f, 44.f}) {
            // The style names no alignment, so this relies on centring being the default.
            const auto lines = linesOf(setter.letterBoxes(text, {.size = size}, kBox), letters);
            ASSERT_GT(lines.size(), 1u) << text;
            float widest = 0;
            for (const Line& line : lines) {
                widest = std::max(widest, line.right - line.left);
                // The ink need not be exactly centred, since marks at a line's ends are uneven, so
                // the middle may be off by up to one text size: 460 to 520 at size 30.
                EXPECT_NEAR((line.left + line.right) / 2, kBox.x / 2, size) << text << " at " << size;
            }
            const Line& last = lines.back();
            // If the widest line is 800, the last has to be longer than 480.
            EXPECT_GT(last.right - last.left, widest * 0.6f) << text << " at " << size;
        }
    }
}

TEST_F(CompositorTest, EveryStoryHintAndEndingBreaksBetweenPhrasesAndLeavesNoLastLineShort) {
    // As the story window, the hints window and the ending page lay them out.
    const struct {
        // The kind is also the key under which texts.yaml holds these texts, so the two must
        // agree.
        const char* kind;
        TextStyle style;
        Vec2 box;
    } kinds[] = {
        {"story", {.size = 42, .serif = true}, {820, 560}},
        {"hints", {.size = 36, .align = Align::Left}, {706, 174}},
        {"endings", {.size = 37, .serif = true}, {980, 256}},
    };
    const std::pair<Language, const char*> languages[] = {{Language::English, "en"},
                                                          {Language::Japanese, "ja"},
                                                          {Language::Korean, "ko"},
                                                          {Language::TraditionalChinese, "zh"}};
    for (const auto& [language, key] : languages) {
        Compositor setter{assets.path, language};
        for (int room = 16; room <= 30; ++room) {
            const auto file =
                std::filesystem::path(DOORS_ASSETS) / "rooms" / std::to_string(room) / "texts.yaml";
            const Data texts = Data::load(file, file.string());
            for (const auto& [kind, style, box] : kinds) {
                // The three kinds are stored differently: the story is a single text, the hints
                // are a list, and the endings are entries whose words are under "text".
                std::vector<Data> found = {texts[kind]};
                // Compared as string views, because comparing two const char* would compare
                // addresses and not letters.
                if (std::string_view(kind) != "story") found = texts[kind].items();
                if (std::string_view(kind) == "endings") {
                    found.clear();
                    for (const auto& [number, ending] : texts[kind].entries())
                        found.push_back(ending["text"]);
                }
                for (const Data& each : found) {
                    const std::string text = each[key].text();
                    const std::u32string letters = lettersOf(text);
                    const auto boxes = setter.letterBoxes(text, style, box);
                    const auto lines = linesOf(boxes, letters);
                    float widest = 0;
                    for (const Line& line : lines) {
                        widest = std::max(widest, line.right - line.left);
                        if (line.first > 0) {
                            EXPECT_TRUE(startsAPhrase(letters, line.first))
                                << room << " " << kind << " " << key << " breaks before letter " << line.first
                                << ": " << text;
                        }
                    }
                    // A text on one line is its own widest line and has nothing to compare.
                    if (lines.size() > 1) {
                        EXPECT_GT(lines.back().right - lines.back().left, widest * 0.6f)
                            << room << " " << kind << " " << key << ": " << text;
                    }
                }
            }
        }
    }
}

TEST_F(CompositorTest, RedrawingTheDamageGivesTheSamePictureAsDrawingEverything) {
    const DrawCommand back{DrawBox{kRed, kBlue}, kCanvas};
    // The fractions put the edges inside pixels, so the redrawn area has to take in pixels that
    // are only partly covered.
    const DrawCommand box{DrawBox{kGreen, kGreen, 30, kBlack, 5}, {100.3f, 100.7f, 300, 200}};
    const DrawCommand label{DrawText{"Åfjord", {.size = 120}}, {200, 150, 400, 170}};
    // A turned square reaches beyond its upright box at the corners, and the redrawn area must
    // reach as far.
    const auto spinner = [](float angle) {
        return DrawCommand{DrawPicture{{"wall.svg", {"wall", "door"}}, 1, angle}, {500, 900, 333, 333}};
    };
    // Each step changes something else: the spinner turns, box and label swap their order where
    // they overlap, both disappear, both return around the spinner, and at last the background
    // goes from under the box.
    const std::vector<DrawList> frames = {
        {back, box, label, spinner(0)},  {back, box, label, spinner(40)},
        {back, label, box, spinner(40)}, {back, spinner(75)},
        {back, label, spinner(75), box}, {box},
    };

    Image kept({500, 777});
    Image fresh(kept.size);
    DrawList shown;
    for (const DrawList& frame : frames) {
        // Hands over the list that kept still shows and stores the new one for the next round.
        // With a wrong old list, the area to redraw would miss what has to be wiped out.
        compositor.redraw(std::exchange(shown, frame), frame, kept);
        compositor.draw(frame, fresh);
        for (int y = 0; y < kept.size.height; ++y) {
            for (int x = 0; x < kept.size.width; ++x)
                ASSERT_EQ(kept.at(x, y), fresh.at(x, y)) << x << "," << y;
        }
    }
    // The same list twice leaves nothing to redraw, so the returned area is empty.
    EXPECT_TRUE(compositor.redraw(shown, shown, kept).empty());
    // Only the spinner differs between these two frames, so the area must be far lower than the
    // 777 rows of the image.
    EXPECT_LT(compositor.redraw(frames[0], frames[1], kept).h, 250);
}

}  // namespace
}  // namespace doors
