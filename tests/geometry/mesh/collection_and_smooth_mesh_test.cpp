/*
 * Checks the random list helpers and the meshes that carry smoothed normals for outlines.
 * Shuffling and picking take a seeded Random, so each run repeats the same draws. The smoothing
 * tests build a mesh, ask the manager for its companion and decode the normals packed into a
 * texture set, where vertices at the same position share one averaged direction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <vector>

#include "engine/render/primitives.h"
#include "geometry/mesh/collection_utility.h"
#include "geometry/mesh/smooth_mesh_manager.h"

namespace ws {
namespace {

TEST(CollectionUtilityTest, ShuffleMovesEveryElement) {
    Random random(11);
    std::vector<int> pair = {1, 2};
    // Two elements have a single arrangement in which both move, so the result holds for whatever
    // the generator draws.
    CollectionUtility::Shuffle(pair, random);
    EXPECT_EQ(pair, (std::vector<int>{2, 1}));
    for (int seed = 0; seed < 50; ++seed) {
        Random r(seed);
        std::vector<int> v(7);
        std::iota(v.begin(), v.end(), 0);
        CollectionUtility::Shuffle(v, r);
        // The list starts as 0 to 6, each value equal to its index, so v[i] == i would mean an
        // element that stayed in place.
        for (int i = 0; i < 7; ++i) ASSERT_NE(v[i], i) << "seed " << seed;
        // One single cycle: following the permutation from 0 visits every element.
        int at = 0, steps = 0;
        // Ends because v is a permutation: following it from 0 has to come back to 0. Two shorter
        // cycles, say of 3 and 4, would also move every element but stop at 3 or 4 steps.
        do at = v[at], ++steps;
        while (at != 0);
        EXPECT_EQ(steps, 7);
    }
    // A lone element has nowhere to go and an empty list has nothing to draw, so both must pass
    // through unchanged.
    std::vector<int> one = {5}, none;
    CollectionUtility::Shuffle(one, random);
    CollectionUtility::Shuffle(none, random);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(CollectionUtilityTest, AddUniqueAndGetRandom) {
    std::vector<std::string> ids = {"oak", "pine"};
    EXPECT_FALSE(CollectionUtility::AddUnique(ids, std::string("oak")));
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_TRUE(CollectionUtility::AddUnique(ids, std::string("ash")));
    EXPECT_EQ(ids.back(), "ash");

    Random random(3);
    std::map<std::string, int> seen;
    // The result is a pointer into the list and may be dereferenced only because ids is not empty;
    // an empty list gives null, as checked below.
    for (int i = 0; i < 300; ++i) ++seen[*CollectionUtility::GetRandom(ids, random)];
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(CollectionUtility::GetRandom(std::vector<int>{}, random), nullptr);
}

TEST(SmoothMeshManagerTest, CornersShareOneAveragedNormal) {
    // A box has three vertices with different face normals at each corner.
    auto box = std::make_shared<Mesh>(Primitives::Box({2, 2, 2}));
    std::shared_ptr<Mesh> smooth = SmoothMeshManager::CreateOrGetAsNormalMesh(box);
    ASSERT_TRUE(smooth);
    // Compares the pointers, not the contents: asking twice for the same source must hand out the
    // same mesh.
    EXPECT_EQ(SmoothMeshManager::CreateOrGetAsNormalMesh(box), smooth) << "pooled";
    EXPECT_EQ(smooth->positions, box->positions);
    EXPECT_EQ(smooth->normals, box->normals);
    EXPECT_EQ(smooth->indices, box->indices);
    const auto& packed = smooth->uv[SmoothMeshManager::kNormalUVSet];
    ASSERT_EQ(packed.size(), box->positions.size());
    for (size_t i = 0; i < packed.size(); ++i) {
        Vector3 corner = box->positions[i];
        // The box is centred on the origin, so the corner (1, 1, 1) has face normals along x, y
        // and z, and their average points the same way as the position itself.
        Vector3 want = glm::normalize(corner);  // the diagonal out of the corner
        EXPECT_NEAR(glm::distance(SmoothMeshManager::DecodeUnitVector(packed[i]), want), 0, 1e-5f) << i;
    }
}

TEST(SmoothMeshManagerTest, PackedNormalsRoundTrip) {
    const Vector3 directions[] = {{1, 0, 0},
                                  {0, 1, 0},
                                  {0, 0, 1},
                                  {0, 0, -1},
                                  {-1, -1, -1},
                                  {0.3f, -0.8f, -0.5f},
                                  {-0.2f, 0.1f, 0.97f},
                                  {0.7f, 0.7f, -0.1f}};
    // Covers both signs of z, the axes and mixed octants, since two packed numbers must still tell
    // front from back.
    for (Vector3 d : directions) {
        Vector3 n = glm::normalize(d);
        Vector2 e = SmoothMeshManager::EncodeUnitVector(n);
        EXPECT_LE(std::max(std::abs(e.x), std::abs(e.y)), 1.0f);
        EXPECT_NEAR(glm::distance(SmoothMeshManager::DecodeUnitVector(e), n), 0, 1e-5f);
    }
    // A zero vector has no direction to pack, so it maps to a marker that decodes to zero again
    // instead of to NaN.
    EXPECT_EQ(SmoothMeshManager::EncodeUnitVector(Vector3(0)), SmoothMeshManager::kNoNormal);
    EXPECT_EQ(SmoothMeshManager::DecodeUnitVector(SmoothMeshManager::kNoNormal), Vector3(0));
}

// The first two vertices coincide and their normals sum to zero, which cannot be normalized, so
// both get the marker. The third stands alone and keeps its own normal.
TEST(SmoothMeshManagerTest, OppositeNormalsAtOnePlaceCancelToNone) {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    mesh->normals = {{0, 0, 1}, {0, 0, -1}, {0, 1, 0}};
    mesh->indices = {0, 1, 2};
    auto smooth = SmoothMeshManager::CreateOrGetAsNormalMesh(mesh);
    EXPECT_EQ(smooth->uv[3][0], SmoothMeshManager::kNoNormal);
    EXPECT_EQ(smooth->uv[3][1], SmoothMeshManager::kNoNormal);
    EXPECT_NEAR(glm::distance(SmoothMeshManager::DecodeUnitVector(smooth->uv[3][2]), Vector3(0, 1, 0)), 0,
                1e-6f);
}

}  // namespace
}  // namespace ws
