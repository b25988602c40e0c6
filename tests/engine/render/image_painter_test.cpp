/*
 * Checks polygon filling down to single pixels. PathCoverage turns a list of paths into a
 * row-major grid with one float per pixel, and the tests compare its sum with the area known from
 * geometry or probe single cells. ImagePainter is then run on small images, where the same
 * fractional coverage shows up as blended colour and alpha.
 */
#include "engine/render/image_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace ws {
namespace {

float Sum(const std::vector<float>& coverage) {
    // The seed is a float because accumulate keeps its running total in the seed's type; an int 0
    // would cut the fraction off every partial sum.
    return std::accumulate(coverage.begin(), coverage.end(), 0.0f);
}

TEST(PathCoverage, CoversAreaAndCutsHolesByTheEvenOddRule) {
    const Path2D square{{2, 2}, {8, 2}, {8, 8}, {2, 8}};
    const Path2D hole{{4, 4}, {6, 4}, {6, 6}, {4, 6}};
    const Path2D clockwise(square.rbegin(), square.rend());
    struct Case {
        const char* what;
        std::vector<Path2D> paths;
        // Expected sum in square pixels. The rounded box is 8 x 6 = 48, and each corner of radius
        // 2 loses its 2 x 2 square less a quarter circle, 4 - pi.
        float area;
    } cases[] = {
        {"square", {square}, 36},
        {"either winding", {clockwise}, 36},
        {"square with a hole", {square, hole}, 32},
        {"half a pixel wide", {{{3, 1}, {3.5f, 1}, {3.5f, 9}, {3, 9}}}, 4},
        {"past the edges is clipped", {{{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}}, 100},
        {"a circle", {EllipsePath({5, 5}, {4, 4}, 96)}, kPi * 16},
        {"a rounded box", {RoundedRectPath({1, 1}, {9, 7}, 2)}, 48 - 4 * (4 - kPi)},
        {"too few points", {{{1, 1}, {9, 9}}}, 0},
    };
    for (const Case& c : cases) {
        const std::vector<float> coverage = PathCoverage(c.paths, 10, 10);
        // Sixteen samples a pixel: within a percent or two on curves.
        EXPECT_NEAR(Sum(coverage), c.area, std::max(0.15f, 0.015f * c.area)) << c.what;
        for (float v : coverage) ASSERT_LE(v, 1.0f + 1e-5f) << c.what;
    }
}

TEST(PathCoverage, EdgesAreSoftAndBadPointsAreSkipped) {
    // An edge through the middle of a column half-covers it.
    const std::vector<float> half = PathCoverage({{{0, 0}, {2.5f, 0}, {2.5f, 4}, {0, 4}}}, 4, 4);
    // Row 1, column 2: that pixel spans x from 2 to 3 and the edge runs at 2.5.
    EXPECT_NEAR(half[1 * 4 + 2], 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(half[1 * 4 + 1], 1.0f);
    EXPECT_FLOAT_EQ(half[1 * 4 + 3], 0.0f);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> bad = PathCoverage({{{0, 0}, {nan, 2}, {4, 0}, {4, 4}, {0, 4}}}, 4, 4);
    for (float v : bad) EXPECT_TRUE(std::isfinite(v));
}

TEST(ImagePainter, LaysColourOverWhatIsThere) {
    Image img(4, 4, Color(0, 0, 1, 1));
    ImagePainter paint(img);
    paint.Fill(Path2D{{0, 0}, {2, 0}, {2, 4}, {0, 4}}, Color(1, 0, 0, 0.5f));
    const Color over = img.GetPixel(0, 0), untouched = img.GetPixel(3, 0);
    EXPECT_NEAR(over.r, 0.5f, 0.01f);
    EXPECT_NEAR(over.b, 0.5f, 0.01f);
    EXPECT_NEAR(over.a, 1.0f, 0.01f);
    EXPECT_EQ(untouched, Color(0, 0, 1, 1));

    // On a clear ground the colour keeps its own tint, its alpha the coverage.
    Image clear(4, 4);
    ImagePainter(clear).Fill(Path2D{{0, 0}, {2.5f, 0}, {2.5f, 4}, {0, 4}}, Color(0.2f, 0.8f, 0.4f, 1));
    const Color edge = clear.GetPixel(2, 1);
    EXPECT_NEAR(edge.a, 0.5f, 0.01f);
    // Green stays 0.8 at half alpha, so the stored colour is not multiplied by coverage; otherwise
    // it would read 0.4.
    EXPECT_NEAR(edge.g, 0.8f, 0.01f);
}

}  // namespace
}  // namespace ws
