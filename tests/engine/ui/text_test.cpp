#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ws {
namespace {

struct TextTest : UIFixture {
    Canvas* canvas = nullptr;
    void SetUp() override { canvas = &MakeCanvas(); }
    Text& MakeText(const std::string& s, Vector2 size = Vector2(800, 400)) {
        Text& t = MakeRect(canvas->transform(), Vector2(0), size, "text").gameObject().AddComponent<Text>();
        t.text = s;
        return t;
    }
};

TEST_F(TextTest, PreferredWidthGrowsWithTheString) {
    Text& t = MakeText("Saw");
    float shortWidth = t.preferredWidth();
    t.text = "Sawdust everywhere";
    float longWidth = t.preferredWidth();
    EXPECT_GT(shortWidth, 40);
    EXPECT_GT(longWidth, shortWidth * 3);
    t.font = "DejaVuSans-Bold";
    EXPECT_GT(t.preferredWidth(), longWidth) << "bold runs wider";
    t.fontSize = 80;
    // longWidth was measured with the regular face, so the 15% margin has to cover the extra width
    // of bold as well as any rounding.
    EXPECT_NEAR(t.preferredWidth() / 2, longWidth, longWidth * 0.15f)
        << "twice the size, about twice as wide";
    // Width is in reference units, whatever the screen: a sharper screen gives the same layout.
    t.font = "DejaVuSans";
    t.fontSize = 40;
    world.input().screenSize = Vector2(1080, 1920);
    EXPECT_NEAR(t.preferredWidth(), longWidth, longWidth * 0.03f);
}

TEST_F(TextTest, WrapsToTheRectAndTruncatesWhatDoesNotFit) {
    Text& t = MakeText("plane chisel gouge mallet rasp file awl clamp vise", Vector2(300, 1000));
    float wrapped = t.preferredHeight();
    t.horizontalOverflow = HorizontalWrapMode::Overflow;
    // The string has no line break, so without wrapping this is the height of one line, the unit
    // for the checks below.
    float oneLine = t.preferredHeight();
    EXPECT_GT(wrapped, oneLine * 2.5f);

    // Only whole lines are drawn: a rect two lines tall shows two.
    t.horizontalOverflow = HorizontalWrapMode::Wrap;
    t.rectTransform().sizeDelta = Vector2(300, oneLine * 2.2f);
    UIDrawList list = Draw();
    // Starting values that any real vertex replaces. If nothing was drawn the span stays hugely
    // negative and the lower bound below fails.
    float top = -1e30f, bottom = 1e30f;
    for (const UIVertex& v : list.vertices) {
        top = std::max(top, v.position.y);
        bottom = std::min(bottom, v.position.y);
    }
    EXPECT_LT((top - bottom) / (2.0f / 3), oneLine * 2.2f);
    // More ink than one line can hold, so the second line is there. Ink need not fill its lines
    // from top to bottom, hence 1.3 rather than 2.
    EXPECT_GT((top - bottom) / (2.0f / 3), oneLine * 1.3f);
    // Height comes from the line count, not from what the lines hold.
    EXPECT_EQ(MakeText("one\ntwo\nthree").preferredHeight(), MakeText("a\nb\nc").preferredHeight());
}

TEST_F(TextTest, DrawsGlyphQuadsFromTheFontAtlas) {
    Text& t = MakeText("Oak");
    t.color = Color(0.2f, 0.1f, 0, 1);
    t.alignment = TextAnchor::MiddleCenter;
    UIDrawList list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    // Three glyphs with four vertices each.
    ASSERT_EQ(list.vertices.size(), 12u);
    auto atlas = std::dynamic_pointer_cast<Texture2D>(list.commands[0].texture);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(list.vertices[0].color, t.color);
    // The glyph boxes sit around the rect's centre (540 x 960 units -> 360 x 640 px).
    Vector2 lo(1e30f), hi(-1e30f);
    for (const UIVertex& v : list.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        EXPECT_GE(v.uv.x, 0);
        EXPECT_LE(v.uv.y, 1);
    }
    EXPECT_NEAR((lo.x + hi.x) / 2, 360, 3);
    EXPECT_NEAR((lo.y + hi.y) / 2, 640, 8);
    // The atlas holds coverage in alpha over white.
    const Image& img = atlas->image();
    int inked = 0;
    // Four bytes per pixel with alpha last. Pixels over half coverage are counted, and their first
    // channel must be at full white.
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.Row(y)[x * 4 + 3] > 128) {
                ++inked;
                EXPECT_EQ(img.Row(y)[x * 4], 255);
            }
    EXPECT_GT(inked, 50);
}

TEST_F(TextTest, BestFitShrinksLongTextIntoItsRect) {
    Text& t = MakeText("A workshop full of tools, shavings and the smell of fresh pine", Vector2(400, 120));
    t.resizeTextForBestFit = true;
    t.resizeTextMinSize = 10;
    t.resizeTextMaxSize = 90;
    int fitted = t.fontSizeUsed();
    EXPECT_GE(fitted, 10);
    EXPECT_LT(fitted, 40);
    t.text = "Pine";
    EXPECT_GT(t.fontSizeUsed(), fitted) << "a short word fits larger";
}

// A caption two lines tall has room to break a long word in two ("BOUT" over "IQUE"): best fit
// shrinks it onto one line instead, and still wraps between words.
TEST_F(TextTest, BestFitShrinksAWordRatherThanBreakingIt) {
    Text& t = MakeText("BOUTIQUE", Vector2(120, 110));
    t.resizeTextForBestFit = true;
    t.resizeTextMinSize = 10;
    t.resizeTextMaxSize = 40;
    const int fitted = t.fontSizeUsed();
    // Whatever the width, the size chosen keeps the word within it: the line breaker splits a word
    // that is wider by any fraction of a pixel.
    for (float width = 100; width <= 140; width += 1) {
        Text& word = MakeText("BOUTIQUE", Vector2(width, 110));
        word.resizeTextForBestFit = true;
        word.resizeTextMinSize = 10;
        word.resizeTextMaxSize = 40;
        word.fontSize = word.fontSizeUsed();
        EXPECT_LE(word.preferredWidth(), width) << "the word stays whole at " << word.fontSize;
    }
    t.text = "NO THANKS";
    t.resizeTextMaxSize = 60;
    EXPECT_GT(t.fontSizeUsed(), fitted) << "two short words take two lines at a larger size";
}

TEST_F(TextTest, MissingFontLogsOnceAndDrawsNothing) {
    // The log may already hold errors from earlier tests, so the check is on the difference.
    // Measuring once and drawing twice must add just one.
    int errors = Log::Count(LogLevel::Error);
    Text& t = MakeText("Walnut");
    t.font = "/nonexistent/Woodcut.ttf";
    EXPECT_EQ(t.preferredWidth(), 0);
    EXPECT_TRUE(Draw().vertices.empty());
    Draw();
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);
    EXPECT_NE(Log::Last().find("/nonexistent/Woodcut.ttf"), std::string::npos);
}

TEST_F(TextTest, BrokenUtf8StillDraws) {
    // 0xff and 0xfe can never occur in UTF-8, while 0xc3 0xa9 is a valid two-byte letter. The bad
    // bytes must not stop the good text around them.
    Text& t = MakeText(std::string("ok \xff\xfe caf\xc3\xa9"));
    EXPECT_GT(t.preferredWidth(), 0);
    EXPECT_FALSE(Draw().vertices.empty());
}

}  // namespace
}  // namespace ws
