// The sanding step in a small world: the lathe set, the step from its template and a camera, with
// the sponge pushed by hand-set finger motion so each physics step moves it as a drag would.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/catalogue/catalogue_loader.h"
#include "core/catalogue/item_data_collection.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/ui/ui_fixture.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/level/lathe_set.h"
#include "woodturning/level/woodturning_scene.h"
#include "woodturning/sponge/sponge.h"
#include "woodturning/sponge/sponge_button_group.h"
#include "woodturning/sponge/sponge_size_view.h"
#include "woodturning/sponge/sponge_step_template.h"
#include "woodturning/sponge/woodturning_sponge_step.h"

namespace ws {
namespace {

// One physics step per frame.
constexpr double kFrame = 0.02;

struct SpongeStepTest : UIFixture {
    LatheSet set;
    WoodturningSpongeStep* step = nullptr;
    Sponge* sponge = nullptr;
    int nexts = 0, resets = 0;

    // Screen 720 x 1280 over 24 units of height: x runs -6.75 .. 6.75, y -12 .. 12.
    void SetUp() override {
        GameObject& eye = world.CreateGameObject("Camera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0, 0, -10});
        Camera& camera = eye.AddComponent<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 12;
        // The shipped sponges, one look and one button each.
        static const std::shared_ptr<ItemDataCollection> catalogue =
            LoadItemDataCollection(std::string(WOODSHOP_ASSETS_DIR) + "/catalogue");
        ItemDataCollectionProxy::Instance(world).itemDataCollection = catalogue;
        set = BuildLatheSet(world, nullptr, WoodturningScene());
        set.wood->InitOrResetState();
        step = &MakeSpongeStep(
            world, nullptr, set, [this] { ++nexts; }, [this] { ++resets; });
        sponge = step->sponge;
        sponge->camera = &camera;
        Frame(kFrame);
    }

    void Start() {
        step->Initialize();
        step->StartLevel();
        step->Begin();
        Frame(kFrame);
    }

    // Pushes the sponge by `delta` in each of `frames` physics steps, as a finger dragging it.
    void Push(Vector2 delta, int frames) {
        for (int i = 0; i < frames; ++i) {
            sponge->move = delta;
            Frame(kFrame);
        }
    }
    Vector2 SpongeAt() const { return sponge->rigidbody2D->position(); }
    float BoxTop() const { return SpongeAt().y + sponge->boxCollider2D->size.y / 2; }
    // The sponge at `x`, just under the log.
    void PlaceUnderLog(float x) {
        sponge->transform().SetLocalPosition({x, -set.wood->Height() - 1, 0});
        Frame(kFrame);
    }
};

// Beads 0.06 deep along the blank, as a chisel leaves them.
std::vector<Vector2> BeadedEdge(const WoodShapeController& wood) {
    std::vector<Vector2> edge;
    const float half = wood.Width() / 2;
    for (int i = 0; i <= 200; ++i) {
        const float x = -half + wood.Width() * static_cast<float>(i) / 200;
        edge.push_back({x, wood.Height() - 0.3f + (i % 2 ? 0.03f : -0.03f)});
    }
    return edge;
}

TEST_F(SpongeStepTest, StartsAtThirtyPercentUnderTheLogWithItsPanelDelayed) {
    Start();
    EXPECT_TRUE(sponge->gameObject().activeSelf());
    EXPECT_NEAR(sponge->size.x, 0.7f * sponge->minWidth + 0.3f * sponge->maxWidth, 1e-4f);
    EXPECT_NEAR(step->spongeSizeView->slider->value(), 0.3f, 1e-6f);
    EXPECT_NEAR(step->spongeSizeView->progressImage->fillAmount, 0.3f, 1e-6f);
    // The box keeps its inset from the block's ends at every size.
    EXPECT_NEAR(sponge->size.x - sponge->boxCollider2D->size.x, 2 * sponge->boxColliderEdgeOffset, 1e-5f);
    EXPECT_GT(sponge->boxColliderEdgeOffset, 0);
    EXPECT_FALSE(step->gameObjectUI->activeSelf());
    for (int i = 0; i < 25; ++i) Frame(kFrame);
    EXPECT_TRUE(step->gameObjectUI->activeSelf()) << "shown 0.4 s after Begin";
    step->spongeSizeView->slider->SetValue(1);
    EXPECT_NEAR(sponge->size.x, sponge->maxWidth, 1e-4f);
    step->End();
    EXPECT_TRUE(step->isCompleted);
    EXPECT_FALSE(sponge->gameObject().activeSelf());
    EXPECT_FALSE(step->gameObjectUI->activeSelf());
}

TEST_F(SpongeStepTest, APanelHiddenByEndStaysHidden) {
    Start();
    step->End();
    for (int i = 0; i < 40; ++i) Frame(kFrame);
    EXPECT_FALSE(step->gameObjectUI->activeSelf());
}

TEST_F(SpongeStepTest, TheLogStopsTheSpongeAndItSandsTheRidges) {
    set.wood->SetEdge(BeadedEdge(*set.wood));
    const std::vector<Vector2> beaded = set.wood->Edge();
    Start();
    PlaceUnderLog(-1);
    Push({0, 0.2f}, 20);
    // Stopped at the wood (the beads' lowest radius), not through it.
    EXPECT_LT(BoxTop(), -(set.wood->Height() - 0.3f - 0.03f) + 0.02f);
    EXPECT_GT(BoxTop(), -(set.wood->Height() - 0.3f + 0.03f) - 0.1f);
    EXPECT_GT(sponge->rotateAcceleration, 0) << "the last pass found wood";
    EXPECT_TRUE(sponge->particleSystem->isPlaying());
    Push({0.05f, 0}, 40);
    EXPECT_NE(set.wood->Edge(), beaded);
    EXPECT_GT(sponge->rotateSpeed, 0);

    // Away from the wood the passes still run, and wind the sponge down.
    Push({0, -0.3f}, 10);
    Push({0.2f, 0}, 3);
    EXPECT_LT(sponge->rotateAcceleration, 0);
    EXPECT_FALSE(sponge->particleSystem->isPlaying());
}

TEST_F(SpongeStepTest, ResetRestoresTheEdgeOfBeginAfterSeveralPasses) {
    set.wood->SetEdge(BeadedEdge(*set.wood));
    const std::vector<Vector2> atBegin = set.wood->Edge();
    Start();
    const Vector3 start = sponge->transform().localPosition();
    PlaceUnderLog(-2);
    Push({0, 0.2f}, 20);
    Push({0.06f, 0}, 60);
    ASSERT_NE(set.wood->Edge(), atBegin);
    step->ResetState();
    EXPECT_EQ(set.wood->Edge(), atBegin);
    EXPECT_EQ(sponge->transform().localPosition(), start);
    ASSERT_EQ(sponge->points.size(), atBegin.size() + 2) << "the polyline follows the restored edge";

    // A second round from the restored edge, then a second reset.
    PlaceUnderLog(1);
    Push({0, 0.2f}, 20);
    Push({-0.06f, 0}, 30);
    ASSERT_NE(set.wood->Edge(), atBegin);
    step->ResetState();
    EXPECT_EQ(set.wood->Edge(), atBegin);
}

TEST_F(SpongeStepTest, TheBoxTopNeverRisesMoreThanAHundredthOverTheAxis) {
    Start();
    // Past the log's end, where nothing stops it.
    sponge->transform().SetLocalPosition({set.wood->Width() / 2 + 0.8f, -3, 0});
    Frame(kFrame);
    Push({0, 0.7f}, 30);
    EXPECT_NEAR(BoxTop(), 0.01f, 1e-4f);
    // Nor past the screen's edge.
    Push({1, 0}, 10);
    EXPECT_NEAR(SpongeAt().x, sponge->clampPositionX.max, 1e-3f);
    EXPECT_NEAR(BoxTop(), 0.01f, 1e-4f);
}

TEST_F(SpongeStepTest, MaterialsWithoutAnUnderscoreAreRefusedAndUnknownLooksChangeNothing) {
    auto blue = std::make_shared<Material>("lit");
    auto plain = std::make_shared<Material>("lit");
    step->materials = {{"sponge_Blue", blue}, {"yellow", plain}};
    const std::string logFile = ::testing::TempDir() + "sponge_step_log.txt";
    Log::SetFile(logFile);
    Start();
    Log::SetFile("");
    std::ifstream in(logFile);
    const std::string logged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find("'yellow'"), std::string::npos) << logged;
    ASSERT_EQ(step->spongeMaterials.size(), 1u);
    EXPECT_EQ(step->spongeMaterials.count("blue"), 1u);

    MeshRenderer* pad = step->PadRenderer();
    ASSERT_NE(pad, nullptr);
    const auto before = pad->material();
    for (const char* unknown : {"yellow", "", "sponge_blue", "Blue"}) {
        step->SelectSponge(unknown);
        EXPECT_EQ(pad->material(), before) << unknown;
    }
    step->SelectSponge("blue");
    EXPECT_EQ(pad->material(), blue);
}

TEST(SpongeKey, IsTheSecondPieceOfTheNameLowerCased) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"sponge_yellow", "yellow"}, {"Sponge_Pink_v2", "pink"}, {"_grey", "grey"},
        {"yellow", std::nullopt},    {"sponge_", std::nullopt},  {"sponge__blue", std::nullopt},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(WoodturningSpongeStep::SpongeKey(name), key) << name;
}

TEST_F(SpongeStepTest, HidingTheSpongeStopsItsSoundAndItsContacts) {
    Start();
    AudioSource& sound = *sponge->audioSource;
    sponge->OnCollisionEnter2D(Collision2D{});
    sponge->OnCollisionEnter2D(Collision2D{});
    EXPECT_EQ(sponge->isContact, 2);
    EXPECT_TRUE(sound.isPlaying()) << "the first contact starts the scrub";
    sponge->OnCollisionExit2D(Collision2D{});
    EXPECT_TRUE(sound.isPlaying()) << "one contact still lasts";
    sponge->gameObject().SetActive(false);
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_EQ(sponge->isContact, 0);
    // Late exits after the hide do not take the count below zero.
    sponge->OnCollisionExit2D(Collision2D{});
    EXPECT_EQ(sponge->isContact, 0);
}

TEST_F(SpongeStepTest, TheFreeSpongeIsChosenFirstAndAnUnwatchedAdChangesNothing) {
    Start();
    for (int i = 0; i < 25; ++i) Frame(kFrame);  // the panel is up, its row wired
    auto* group = world.FindObjectOfType<SpongeButtonGroup>();
    ASSERT_NE(group, nullptr);
    ASSERT_GE(group->spongeButtons.size(), 2u);
    EXPECT_EQ(group->selectedButton, group->spongeButtons[0]);
    EXPECT_EQ(group->GetId(0), "yellow");
    EXPECT_EQ(step->spongeMaterials.size(), group->spongeButtons.size()) << "a look per button";
    MeshRenderer* pad = step->PadRenderer();
    const auto chosen = pad->material();
    // No advertising network in this world: nothing fills, nothing is paid out.
    group->SelectSpongeButton(1);
    for (int i = 0; i < 10; ++i) Frame(kFrame);
    EXPECT_EQ(group->selectedButton, group->spongeButtons[0]);
    EXPECT_EQ(pad->material(), chosen);
    EXPECT_TRUE(group->spongeButtons[1]->transform().GetChild(1)->gameObject().activeSelf())
        << "still locked";
}

}  // namespace
}  // namespace ws
