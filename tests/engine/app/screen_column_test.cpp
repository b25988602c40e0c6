// The game's portrait screen inside windows of every shape.
#include "engine/app/screen_column.h"

#include <gtest/gtest.h>

namespace ws {
namespace {

TEST(ScreenColumnTest, WideWindowsGetACentredPortraitColumn) {
    struct Case {
        Vector2Int window;
        Rect column;
    };
    const Case cases[] = {
        {{1080, 2400}, {0, 0, 1080, 2400}},   // a tall phone plays on the whole screen
        {{720, 1280}, {0, 0, 720, 1280}},     // so does 9 : 16
        {{1200, 1600}, {0, 0, 1200, 1600}},   // and a 3 : 4 tablet, the widest the game lays out for
        {{1280, 720}, {370, 0, 540, 720}},    // landscape: a 3 : 4 column in the middle
        {{720, 500}, {172, 0, 375, 500}},     // whole pixels, the odd one on the right
        {{1600, 1200}, {350, 0, 900, 1200}},  // a tablet on its side
        {{0, 0}, {0, 0, 0, 0}},               // a minimised window
    };
    for (const Case& c : cases) {
        Rect r = ScreenColumn::For(c.window);
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
        EXPECT_FLOAT_EQ(r.x, c.column.x);
        EXPECT_FLOAT_EQ(r.y, c.column.y);
        EXPECT_FLOAT_EQ(r.width, c.column.width);
        EXPECT_FLOAT_EQ(r.height, c.column.height);
    }
}

}  // namespace
}  // namespace ws
