// The painting scene as the player meets it: the boards one after another through the finished
// card, the ways home, and a finished board kept as a picture.
#include "painting/painting_scene.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/image.h"
#include "engine/storage/data_folder.h"
#include "painting/generate_wood_board.h"
#include "engine/render/mesh.h"
#include "tests/painting/painting_fixture.h"

namespace ws {
namespace {

// Builds the whole painting scene from the shipped levels and plays it through its buttons. Build
// has to run first, since the other helpers reach the scene through boards, which it fills in.
// FinishBoard skips through the colour areas of the live board without painting and waits for the
// finished card. The last test stands apart and checks the board's meshes as plain data.
struct PaintingSceneTest : PaintingFixture {
    WoodPaintBoards* boards = nullptr;

    void Build() {
        BuildPaintingScene(world, {std::string(WOODSHOP_ASSETS_DIR) + "/levels/painting", [this] { ++homes; }});
        Frame();
        Frame();
        boards = world.FindObjectOfType<WoodPaintBoards>();
        ASSERT_TRUE(boards && boards->liveBoard());
    }
    Camera* sceneCamera() { return boards->camera; }
    // Looked up on every call because the next board replaces this one. A reference kept across
    // that change would point at a destroyed handler.
    WoodPaintLevelHandler& Live() { return *boards->liveBoard()->GetComponent<WoodPaintLevelHandler>(); }
    void FinishBoard() {
        WoodPaintColoringStep& colouring = *Live().stepColorPaint;
        while (!colouring.isCompleted) colouring.NextStep();
        // Gives the level half a second to move on from colouring and bring up the finished card.
        RunFor(0.5);
    }
};

TEST_F(PaintingSceneTest, TheFinishedCardOffersTheNextBoardAndTheLastLeadsRoundToTheFirst) {
    Build();
    EXPECT_EQ(Live().levelProperty->name, "flowers");
    EXPECT_NE(Live().currentStep(), nullptr) << "the board starts by itself";
    const int count = static_cast<int>(boards->levels.size());
    // Goes once round all the boards. On the last pass i equals count, so i % count is 0 and the
    // first board is expected again.
    for (int i = 1; i <= count; ++i) {
        FinishBoard();
        ASSERT_TRUE(TapOn("Button Next Board")) << "board " << i;
        Frame();
        Frame();
        EXPECT_EQ(boards->boardIndex(), i % count);
        EXPECT_EQ(world.FindObjectsOfType<WoodPaintLevelHandler>().size(), 1u) << "the finished board is gone";
    }
    EXPECT_EQ(Live().levelProperty->name, "flowers");
}

TEST_F(PaintingSceneTest, HomeIsOneTapAwayWhilePaintingAndOnTheFinishedCard) {
    Build();
    ASSERT_TRUE(TapOn("Button Home"));
    EXPECT_EQ(homes, 1);
    FinishBoard();
    ASSERT_TRUE(TapOn("Button Go Home"));
    EXPECT_EQ(homes, 2);
}

TEST_F(PaintingSceneTest, AFinishedBoardIsKeptAsAPictureInTheExports) {
    // Opened before the scene is built, so the export at the end of the board lands in this test's
    // own folder.
    DataFolder::OpenShared(folder.path);
    Build();
    FinishBoard();
    const std::string file = folder.path + "/exports/painting_flowers.png";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::optional<Image> picture = Image::LoadPng(file);
    ASSERT_TRUE(picture);
    // The board is round, so a pixel near the picture's corner lies outside it and must stay
    // transparent.
    EXPECT_EQ(picture->GetPixel(2, 2).a, 0) << "outside the board";
    EXPECT_GT(picture->GetPixel(picture->width / 2, picture->height / 2).a, 0.9f) << "the board";
    DataFolder::OpenShared("");
}

// On tall phones, 9 : 16, tablets and the portrait column of a landscape window the whole board
// shows, clear of the home button and the colour strip.
TEST_F(PaintingSceneTest, TheBoardFitsBetweenTheHomeButtonAndTheStripOnEveryScreen) {
    for (Vector2 screen : {Vector2(720, 1280), Vector2(1080, 2400), Vector2(1200, 1600), Vector2(540, 720)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        world.input().screenSize = screen;
        // Built only for the first screen size. The later sizes reach a scene that is already
        // running, so this also covers a window that changes shape.
        if (!boards) Build();
        RunFor(0.1);
        // Starts inside out, so the first projected point sets both bounds.
        Vector2 lo(1e9f), hi(-1e9f);
        // The ends of the disc's two diameters, at radius 5. Seen from above they span the whole
        // board on the screen.
        for (Vector3 edge : {Vector3(5, 0, 0), Vector3(-5, 0, 0), Vector3(0, 0, 5), Vector3(0, 0, -5)}) {
            const Vector2 p(sceneCamera()->WorldToScreenPoint(edge));
            lo = glm::min(lo, p), hi = glm::max(hi, p);
        }
        EXPECT_GE(lo.x, 0);
        EXPECT_LE(hi.x, screen.x);
        for (const char* name : {"Button Home", "Button Clear", "Button Next", "Button Color 0", "Button Color 7"}) {
            auto corners = RectTransform::Of(*world.Find(name)).GetWorldCorners();
            // Corners 0 and 2 are opposite, the lower left and the upper right, which is enough
            // for an upright rectangle.
            const Vector2 a(corners[0]), b(corners[2]);
            EXPECT_GE(a.x, 0) << name;
            EXPECT_LE(b.x, screen.x) << name;
            // Only heights are compared: a button must lie wholly below or wholly above the board,
            // even if it would miss the disc sideways.
            EXPECT_TRUE(b.y < lo.y || a.y > hi.y) << name << " keeps off the board";
        }
    }
}

TEST(GenerateWoodBoard, TheDiscIsAFanFrontAndBackAndAClosedRimBetween) {
    for (int segment : {3, 12, 96}) {
        WoodBoardMeshes m = BuildWoodBoardMeshes(segment, 5, 2);
        const size_t n = static_cast<size_t>(segment);
        ASSERT_EQ(m.front->positions.size(), n);
        // The fan has no centre vertex and starts from a rim point, so n points give n - 2
        // triangles: 12 segments make 10 triangles and 30 indices.
        EXPECT_EQ(m.front->indices.size(), (n - 2) * 3) << segment;
        EXPECT_EQ(m.back->indices.size(), (n - 2) * 3) << segment;
        // The rim has its own front and back vertex for each segment and two triangles between
        // neighbouring pairs, hence 2n positions and 6n indices.
        EXPECT_EQ(m.edge->positions.size(), 2 * n);
        EXPECT_EQ(m.edge->indices.size(), 6 * n);
        EXPECT_NEAR(m.front->positions[0].x, 5, 1e-5f);
        EXPECT_EQ(m.back->positions[0].y, -2);
        // The first vertex lies on the +x side, which is the right edge of the texture at half
        // height.
        EXPECT_EQ(m.front->uv[0][0], Vector2(1, 0.5f));
        // The rim's last quad closes onto the first pair.
        const std::vector<uint32_t> last(m.edge->indices.end() - 6, m.edge->indices.end());
        // With 3 segments these are 4, 0, 5 and 1, 5, 0: the last pair, 4 and 5, joined to the
        // first, 0 and 1.
        EXPECT_EQ(last, (std::vector<uint32_t>{static_cast<uint32_t>(2 * n - 2), 0, static_cast<uint32_t>(2 * n - 1), 1,
                                               static_cast<uint32_t>(2 * n - 1), 0}));
        // Front faces wind clockwise seen from above (+y, with +z up the screen), the back's from below.
        const auto wind = [](const Mesh& mesh) {
            // The y of this cross product is positive when the first triangle runs clockwise seen
            // from above, and negative when it runs the other way.
            const Vector3 a = mesh.positions[mesh.indices[0]], b = mesh.positions[mesh.indices[1]],
                          c = mesh.positions[mesh.indices[2]];
            return glm::cross(b - a, c - a).y;
        };
        EXPECT_GT(wind(*m.front), 0) << segment;
        EXPECT_LT(wind(*m.back), 0) << segment;
    }
    // Two segments enclose no area, so the result is empty meshes instead of a broken fan, and the
    // mesh pointers are still set.
    EXPECT_TRUE(BuildWoodBoardMeshes(2, 5, 2).front->positions.empty());
}

}  // namespace
}  // namespace ws
