#include <gtest/gtest.h>

#include <vector>

#include "engine/render/mesh.h"
#include "woodturning/lathe/turning_mesh_projection_builder.h"
#include "woodturning/lathe/turning_shape_creator.h"

namespace ws {
namespace {

TEST(TurningMeshProjectionTest, MirroredSilhouetteAboutTheAxis) {
    struct Case {
        Vector2 logPosition;
    } cases[] = {{{0, 0}}, {{0.5f, 0.2f}}, {{-3, -1}}};
    for (const Case& c : cases) {
        const float a = c.logPosition.x, b = c.logPosition.y;
        // Radii 0.5, 0.2, 0.4 along x = -1, 0, 1 of the log, as a mirrored edge in profile space.
        std::vector<Vector2> edge = {{a - 1, 0.5f - b}, {a, 0.2f - b}, {a + 1, 0.4f - b}};
        Mesh mesh;
        TurningMeshProjectionBuilder::BuildProjection(mesh, edge, c.logPosition);
        ASSERT_EQ(mesh.positions.size(), 6u);
        EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5}));
        const float radii[] = {0.5f, 0.2f, 0.4f};
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(mesh.positions[2 * k].x, k - 1.0f, 1e-5f);
            EXPECT_NEAR(mesh.positions[2 * k].y, radii[k], 1e-5f) << a << "," << b;
            EXPECT_NEAR(mesh.positions[2 * k + 1].y, -radii[k], 1e-5f);
        }
    }
    Mesh mesh;
    TurningMeshProjectionBuilder::BuildProjection(mesh, std::vector<Vector2>{{0, 1}}, {0, 0});
    EXPECT_TRUE(mesh.positions.empty());
}

TEST(TurningShapeCreatorTest, RoundNose) {
    std::vector<Vector2> p = TurningShapeCreator::NosePoints({0.1f, 0.2f}, 4, 1, 2);
    ASSERT_EQ(p.size(), 7u);  // segment + 3
    EXPECT_NEAR(p[0].x, 0.6f, 1e-6f);
    EXPECT_NEAR(p[0].y, 2.2f, 1e-6f);
    EXPECT_NEAR(p[2].x, 0.1f, 1e-6f);  // 90 degrees: the top of the nose
    EXPECT_NEAR(p[2].y, 2.7f, 1e-6f);
    EXPECT_NEAR(p[4].x, -0.4f, 1e-6f);
    EXPECT_EQ(p[5], Vector2(-0.5f, 0));
    EXPECT_EQ(p[6], Vector2(0.5f, 0));
    // 180 / 7 = 25 whole degrees per step, so the arc stops short of the left side.
    std::vector<Vector2> seven = TurningShapeCreator::NosePoints({0, 0}, 7, 2, 0);
    EXPECT_NEAR(seven[7].x, std::cos(175 * kDeg2Rad), 1e-6f);
    // No segments: one nose point and the base.
    EXPECT_EQ(TurningShapeCreator::NosePoints({0, 0}, 0, 1, 1).size(), 3u);
}

}  // namespace
}  // namespace ws
