// The paint dots as data: how many a drag lays and where, how they grow and when they settle.
#include "painting/paint_dots.h"

#include <gtest/gtest.h>

#include "engine/render/mesh.h"

namespace ws {
namespace {

TEST(PaintDots, ADragLaysOneDotEveryTwoHundredthsFromItsStart) {
    struct Case {
        const char* name;
        float length;
        size_t dots;
    };
    for (const Case& c : {Case{"shorter than the spacing", 0.015f, 1}, Case{"one unit", 1.0f, 51},
                          Case{"a long stroke", 3.3f, 166}, Case{"no length", 0.0f, 0}}) {
        std::vector<PaintDot> dots;
        PaintDots::Append({1, 2}, {1 + c.length * 0.6f, 2 + c.length * 0.8f}, dots);
        ASSERT_EQ(dots.size(), c.dots) << c.name;
        if (dots.empty()) continue;
        EXPECT_FLOAT_EQ(dots.front().px, 1) << c.name;
        EXPECT_FLOAT_EQ(dots.front().py, 2) << c.name;
        for (size_t i = 1; i < dots.size(); ++i) {
            const float gap = glm::length(Vector2(dots[i].px - dots[i - 1].px, dots[i].py - dots[i - 1].py));
            EXPECT_NEAR(gap, c.length / static_cast<float>(c.dots), 1e-4f) << c.name;
            EXPECT_LE(gap, PaintDots::kSpacing + 1e-6f) << c.name;
        }
        for (const PaintDot& d : dots) {
            EXPECT_FLOAT_EQ(d.radius, 0.36f);
            EXPECT_FLOAT_EQ(d.time, 1);
        }
    }
}

TEST(PaintDots, ADotGrowsToItsFullSizeInASecondAndOnlyThenSettles) {
    std::vector<PaintDot> dots{{0, 0, PaintDots::kStartRadius, PaintDots::kGrowSeconds}};
    const float dt = 1.0f / 60;
    int frames = 0;
    while (PaintDots::Grow(dots, PaintDots::kGrowSpeed, dt) < 0) {
        ++frames;
        ASSERT_LT(frames, 200);
    }
    // A second of growth at 60 frames a second (and one more frame where the sum of the steps
    // falls a rounding short).
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_NEAR(dots[0].radius, 0.54f, 0.004f);
    // The last of the settled: dots grow oldest first, so the settled ones lead the list.
    std::vector<PaintDot> mixed{{0, 0, 0.54f, 0}, {0, 0, 0.54f, -0.01f}, {0, 0, 0.4f, 0.5f}};
    EXPECT_EQ(PaintDots::Grow(mixed, PaintDots::kGrowSpeed, dt), 1);
    EXPECT_FLOAT_EQ(mixed[0].radius, 0.54f) << "a settled dot grows no more";
}

TEST(PaintDots, EachDotIsAQuadOfItsSizeFacingTheSameWay) {
    Mesh mesh;
    PaintDots::BuildQuads({{1, 1, 0.5f, 1}, {-2, 0, 0.25f, 0}}, mesh);
    ASSERT_EQ(mesh.positions.size(), 8u);
    ASSERT_EQ(mesh.indices.size(), 12u);
    EXPECT_EQ(mesh.positions[0], Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(mesh.positions[3], Vector3(1.5f, 1.5f, 0));
    EXPECT_EQ(mesh.positions[5], Vector3(-1.75f, -0.25f, 0));
    EXPECT_EQ(mesh.uv[0][1], Vector2(1, 0));
    EXPECT_EQ(std::vector<uint32_t>(mesh.indices.begin() + 6, mesh.indices.end()),
              (std::vector<uint32_t>{6, 5, 4, 5, 6, 7}));
    PaintDots::BuildQuads({}, mesh);
    EXPECT_TRUE(mesh.positions.empty() && mesh.indices.empty()) << "no dots, no quads left over";
}

}  // namespace
}  // namespace ws
