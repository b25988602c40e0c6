// The home-screen icon: the size asked, opaque, and a picture that a launcher's round or squircle
// mask never cuts (everything outside the central circle is plain ground).
#include "app/art/game_icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "tests/engine/storage/temp_folder.h"

namespace ws {
namespace {

// The largest difference of one colour channel between two pixels, in bytes.
int ChannelGap(const Image& img, int x, int y, int x2, int y2) {
    const uint8_t* a = img.Row(y) + x * 4;
    const uint8_t* b = img.Row(y2) + x2 * 4;
    int gap = 0;
    for (int c = 0; c < 3; ++c) gap = std::max(gap, std::abs(a[c] - b[c]));
    return gap;
}

// How far the pixel's centre lies from the icon's centre, in shares of the side.
float FromCentre(int x, int y, int size) {
    return std::hypot(x + 0.5f - 0.5f * size, y + 0.5f - 0.5f * size) / size;
}

class GameIcon : public testing::TestWithParam<int> {};

TEST_P(GameIcon, IsTheSizeAskedAndOpaque) {
    const int size = GetParam();
    const Image icon = MakeGameIcon(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    int seeThrough = 0;
    for (size_t i = 3; i < icon.pixels.size(); i += 4) seeThrough += icon.pixels[i] != 255 ? 1 : 0;
    EXPECT_EQ(seeThrough, 0);
}

TEST_P(GameIcon, KeepsItsPictureInsideTheMaskableCircle) {
    const int size = GetParam();
    const Image icon = MakeGameIcon(size);
    ASSERT_EQ(icon.width, size);
    const float safe = 0.5f * kGameIconSafeZone, halfPixel = 0.5f / size;
    // The ground runs smoothly down the left edge (no picture crosses it) ...
    for (int y = 1; y < size; ++y) ASSERT_LE(ChannelGap(icon, 0, y, 0, y - 1), 3) << "row " << y;
    // ... and every pixel beyond the circle is the ground of its row.
    int cut = 0, picture = 0, inside = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float r = FromCentre(x, y, size);
            if (r > safe + halfPixel) cut += ChannelGap(icon, x, y, 0, y) > 1 ? 1 : 0;
            if (r < safe) {
                ++inside;
                picture += ChannelGap(icon, x, y, 0, y) > 24 ? 1 : 0;
            }
        }
    EXPECT_EQ(cut, 0) << "pixels of the picture a round mask would cut";
    // A picture fills the circle well enough to read on a home screen.
    EXPECT_GT(picture, inside / 3);
}

INSTANTIATE_TEST_SUITE_P(HomeScreenSizes, GameIcon, testing::Values(48, 192, 512));

// The tool writes the two files the web page links, making the folder it is given.
TEST(GameIconTool, WritesTheIconsThePageLinks) {
    TempFolder out;
    const std::string dir = out / "web";
    ASSERT_EQ(std::system((std::string("'") + WOODSHOP_ICON_BINARY + "' '" + dir + "'").c_str()), 0);
    for (int size : {192, 512}) {
        SCOPED_TRACE(size);
        const auto icon = Image::LoadPng(dir + "/icon-" + std::to_string(size) + ".png");
        ASSERT_TRUE(icon.has_value());
        EXPECT_EQ(icon->pixels, MakeGameIcon(size).pixels);
    }
    EXPECT_NE(std::system((std::string("'") + WOODSHOP_ICON_BINARY + "' 2>/dev/null").c_str()), 0)
        << "no folder given";
}

// The page's icons live beside it in web/, written by the tool; they are redrawn (woodshop_icon web)
// whenever the icon changes, which this catches when forgotten. A channel may differ by a step
// between optimised and debug builds.
TEST(GameIconTool, ThePageIconsAreTheGamesIcon) {
    for (int size : {192, 512}) {
        SCOPED_TRACE(size);
        const auto stored = Image::LoadPng(std::string(WOODSHOP_WEB_DIR) + "/icon-" + std::to_string(size) + ".png");
        ASSERT_TRUE(stored.has_value());
        const Image drawn = MakeGameIcon(size);
        ASSERT_EQ(stored->pixels.size(), drawn.pixels.size());
        int off = 0;
        for (size_t i = 0; i < drawn.pixels.size(); ++i)
            off += std::abs(int(stored->pixels[i]) - int(drawn.pixels[i])) > 2 ? 1 : 0;
        EXPECT_EQ(off, 0) << "channels that differ: redraw with woodshop_icon web";
    }
}

}  // namespace
}  // namespace ws
