/*
 * Checks the picture drawn from a lathe profile: a usable one becomes a solid shape mirrored about
 * the vertical axis, and an unusable one becomes a fully clear image with one warning.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "screens/pattern_silhouette.h"

namespace ws {
namespace {

float AlphaAt(const Image& img, int x, int y) {
    return img.GetPixel(x, y).a;
}

TEST(PatternSilhouetteTest, TheProfileStandsMirroredAboutTheAxis) {
    // A cylinder with a narrow neck at the top: wide below, thin above.
    PatternConstructor pattern{"bottle", {{0, 1}, {3, 1}, {3.01f, 0.3f}, {4, 0.3f}}};
    Image img = RenderPatternSilhouette(pattern, 100, 200);
    const int cx = 50;
    EXPECT_EQ(AlphaAt(img, cx, 50), 1) << "the body on the axis";
    EXPECT_EQ(AlphaAt(img, cx, 185), 1) << "the neck on the axis";
    EXPECT_EQ(AlphaAt(img, 20, 50), 1) << "the body is wide";
    EXPECT_EQ(AlphaAt(img, 20, 185), 0) << "the neck is not";
    EXPECT_EQ(AlphaAt(img, 0, 0), 0);
    EXPECT_EQ(AlphaAt(img, 99, 199), 0) << "a margin all round";
    // With 100 columns the axis runs between columns 49 and 50, so dx = 1 compares 49 with 50. The
    // tolerance allows one step of 8-bit alpha.
    for (int y = 0; y < img.height; y += 7)
        for (int dx = 1; dx < 50; dx += 6)
            ASSERT_NEAR(AlphaAt(img, cx - dx, y), AlphaAt(img, cx - 1 + dx, y), 1.5f / 255) << dx << "," << y;
}

TEST(PatternSilhouetteTest, AnUnusableProfileGivesAClearPicture) {
    const PatternConstructor cases[] = {
        {"empty", {}},
        {"one point", {{1, 1}}},
        {"no length", {{1, 1}, {1, 2}}},
        {"no radius", {{0, 0}, {2, 0}}},
    };
    for (const PatternConstructor& p : cases) {
        SCOPED_TRACE(p.name);
        // The log keeps a running count, so only the difference belongs to this case.
        int warnings = Log::Count(LogLevel::Warning);
        Image img = RenderPatternSilhouette(p, 32, 64);
        EXPECT_EQ(img.width, 32);
        EXPECT_EQ(Log::Count(LogLevel::Warning) - warnings, 1);
        // Pixels are four bytes with alpha last, so starting at 3 and stepping by 4 visits the
        // alpha bytes alone.
        for (size_t i = 3; i < img.pixels.size(); i += 4) ASSERT_EQ(img.pixels[i], 0);
    }
}

}  // namespace
}  // namespace ws
