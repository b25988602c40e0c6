// The evaluation of the board modes on a real board and the real completion screen: the show, what
// it pays, the drawing it leaves, and everything put back when the level is left.
#include <gtest/gtest.h>

#include <filesystem>

#include "carving/board/board_object.h"
#include "carving/board/destructible_terrain.h"
#include "carving/evaluate/piece_show_stage.h"
#include "carving/evaluate/wood_carve_evaluate_step.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/storage/data_folder.h"
#include "laser/evaluate/wood_laser_evaluate_step.h"
#include "tests/screens/level_completed/completion_fixture.h"

namespace ws {
namespace {

struct PieceShowTest : CompletionFixture {
    GameObject& level = world.CreateGameObject("Level");
    Transform* table = &world.CreateGameObject("Table", &level.transform()).transform();
    DestructibleTerrain& board = MakeDestructibleTerrain(world, table, MakeBoardWoodLook(), 0);
    TempFolder exports;
    DataFolder folder{exports.path};
    Camera* camera = nullptr;

    PieceShowTest() {
        GameObject& eye = world.CreateGameObject("Game Camera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0, 30, -60});
        camera = &eye.AddComponent<Camera>();
        board.transform().SetLocalPosition({-15, 3.25f, -15});
        board.transform().SetLocalEulerAngles({90, 0, 0});
        board.Initialize();
    }

    template <class Step>
    Step& MakeStep() {
        auto& step = world.CreateGameObject("stepEvaluate", &level.transform()).AddComponent<Step>();
        BuildPieceShowStage(world, step, board, nullptr);
        step.levelCompleteView = &view;
        step.exportFolder = &folder;
        step.Initialize();
        step.StartLevel();
        return step;
    }

    const MeshRenderer& FaceRenderer() const { return *board.faceMeshFilter->gameObject().GetComponent<MeshRenderer>(); }
};

TEST_F(PieceShowTest, ACarvedPieceIsShownTurnedOverAndPaysTheWholeReward) {
    auto& step = MakeStep<WoodCarveEvaluateStep>();
    const Vector3 boardWorld = board.transform().position();
    step.Begin();
    EXPECT_EQ(board.transform().parent(), step.target);
    EXPECT_NEAR(glm::distance(board.transform().position(), boardWorld), 0, 1e-4f);
    EXPECT_EQ(FaceRenderer().sortingOrder, 15);

    // The underside: the face's points, facing the other way.
    const Mesh& face = *board.faceMeshFilter->mesh;
    ASSERT_TRUE(step.invertedFaceMesh);
    const Mesh& back = *step.invertedFaceMesh;
    EXPECT_EQ(step.invertedFaceMeshFilter->mesh, step.invertedFaceMesh);
    ASSERT_EQ(back.positions, face.positions);
    ASSERT_EQ(back.indices.size(), face.indices.size());
    ASSERT_GE(back.indices.size(), 3u);
    EXPECT_EQ(back.indices[0], face.indices[1]);
    EXPECT_EQ(back.indices[1], face.indices[0]);
    EXPECT_EQ(back.indices[2], face.indices[2]);
    EXPECT_EQ(back.normals.front(), -face.normals.front());

    RunUntil([&] { return view.isOpen(); }, 5);
    ASSERT_TRUE(view.isOpen());
    EXPECT_EQ(view.mode, "woodcarve");
    EXPECT_EQ(view.accuracy, 100);
    EXPECT_EQ(view.BaseReward(), 300);
    EXPECT_EQ(view.accuracyThresholds_1, 20);
    EXPECT_EQ(view.accuracyThresholds_3, 60);
    // Turned over and lifted off the table by the time the count-up runs, and the drawing is
    // where the screen says it is.
    RunFor(0.5);
    EXPECT_NEAR(step.turned(), 360, 1e-3f);
    EXPECT_NEAR(step.target->localPosition().y, PieceShowStep::kStandPosition.y + PieceShowStep::kLift, 1e-3f);
    ASSERT_FALSE(step.exportedTo.empty());
    EXPECT_EQ(step.exportedTo.rfind("exports/woodcarve_1_", 0), 0u) << step.exportedTo;
    EXPECT_TRUE(std::filesystem::exists(exports / step.exportedTo));
    EXPECT_TRUE(view.textNote->gameObject().activeSelf());
    EXPECT_NE(view.textNote->text.find(step.exportedTo), std::string::npos);

    step.End();
    EXPECT_TRUE(step.isCompleted);
    EXPECT_FALSE(view.isOpen());
    EXPECT_EQ(board.transform().parent(), table);
    EXPECT_EQ(FaceRenderer().sortingOrder, 0);
    EXPECT_FALSE(step.target->gameObject().activeSelf());
    EXPECT_FALSE(step.background->activeSelf());
}

// The handler's NextLevel ends the step and the game flow's clear follows; a level may also be
// cleared while it is still on show. Either way the underside goes once and nothing complains.
TEST_F(PieceShowTest, TheUndersideIsFreedOnceWhetherTheLevelEndsOrIsCleared) {
    for (bool endFirst : {true, false}) {
        SCOPED_TRACE(endFirst ? "End, then the clear" : "the clear alone");
        auto& step = MakeStep<WoodCarveEvaluateStep>();
        step.Begin();
        RunFor(0.5);
        std::weak_ptr<Mesh> underside = step.invertedFaceMesh;
        ASSERT_FALSE(underside.expired());
        const int errors = Log::Count(LogLevel::Error);
        if (endFirst) step.End();
        step.ClearLevel();
        step.ClearLevel();
        EXPECT_TRUE(underside.expired());
        EXPECT_EQ(step.invertedFaceMeshFilter->mesh, nullptr);
        EXPECT_EQ(Log::Count(LogLevel::Error), errors);
        RunFor(0.1);
        if (!endFirst) step.End();
        world.Destroy(step.gameObject());
        Frame();
    }
}

TEST_F(PieceShowTest, TheLaserPaintsItsShadowsAndDecorOnceWhileTheBoardStandsOnEdge) {
    struct Case {
        const char* name;
        AnimationCurve flip;
        double dt;
    };
    // A turn that leaps from start to end between two long frames never shows the moment itself.
    const Case cases[] = {
        {"a steady turn", AnimationCurve::Linear(0, 0, 1, 1), 1.0 / 60},
        {"a turn that leaps", AnimationCurve{{{0, 0, 0, 0}, {0.5f, 0, 0, 0}, {0.5005f, 1, 0, 0}, {1, 1, 0, 0}}}, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& step = MakeStep<WoodLaserEvaluateStep>();
        step.flipCurve = c.flip;
        int painted = 0;
        float paintedAt = -1;
        step.applyShadowAndDecor = [&] {
            ++painted;
            paintedAt = step.turned();
        };
        step.Begin();
        RunFor(5, c.dt);
        EXPECT_EQ(painted, 1);
        EXPECT_GE(paintedAt, WoodLaserEvaluateStep::kDecorAngle);
        if (c.dt < 0.05) {
            EXPECT_LT(paintedAt, WoodLaserEvaluateStep::kDecorAngle + 5);
        }
        step.End();
        world.Destroy(step.gameObject());
        Frame();
    }
}

TEST_F(PieceShowTest, TheLaserPaysWhatItsCutScored) {
    auto level = std::make_shared<LevelProperty>();
    level->spriteSize = {27.5f, 27.5f};
    level->points = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    auto& step = MakeStep<WoodLaserEvaluateStep>();
    step.level = level;
    step.rewardMultiplier = 3;
    step.Begin();
    // The untouched 30 x 30 board against a 20 x 20 square: far off, the floor.
    EXPECT_GE(step.accuracy, 5);
    EXPECT_LE(step.accuracy, 12);
    RunUntil([&] { return view.isOpen(); }, 5);
    EXPECT_EQ(view.mode, "woodlaser");
    EXPECT_EQ(view.BaseReward(), static_cast<int>(step.accuracy * 3));
    step.End();
}

}  // namespace
}  // namespace ws
