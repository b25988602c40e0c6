// Every control of the menu, the collection and a lathe level's screens lies inside the window and
// above the bottom banner, on tall phones, 9 : 16, tablets and landscape windows (where the game
// plays in a centred portrait column), and the set behind keeps clear of the controls over it.
// Each layout is also drawn and read back: the control's centre shows the game, not the column's
// side fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/flow/game_flow.h"
#include "app/menu/main_scene.h"
#include "engine/app/frame_renderer.h"
#include "engine/app/screen_column.h"
#include "engine/device/safe_area.h"
#include "engine/platform/gl_window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/graphics.h"
#include "screens/loading_view.h"
#include "engine/ui/canvas_group.h"
#include "screens/reward_chest/reward_chest_popup.h"
#include "services/ads_manager.h"
#include "services/simulated_ad_network.h"
#include "tests/screens/screen_fixture.h"
#include "woodturning/woodturning_level_handler.h"

namespace ws {
namespace {

struct Aspect {
    const char* name;
    Vector2Int window;
};
void PrintTo(const Aspect& a, std::ostream* os) {
    *os << a.name << " " << a.window.x << "x" << a.window.y;
}

struct ScreenLayoutTest : ScreenFixture, ::testing::WithParamInterface<Aspect> {
    // The window the player has, and the game's screen inside it.
    Vector2Int window{720, 1280};
    Rect column;
    std::unique_ptr<GLWindow> gl;
    ScreenColumn screen;
    FrameRenderer renderer;

    void UseWindow(Vector2Int size) {
        window = size;
        column = ScreenColumn::For(size);
        world.input().screenSize = column.size();
        gl = GLWindow::CreateForTests(size.x, size.y);
    }

    // Only the bottom banner fills, soon: no full-screen ad comes between the screens.
    void FillOnlyTheBanner() {
        AdsManager& ads = AdsManager::Instance(world);
        SimulatedAdConfig config;
        config.mediationInitSeconds = config.chainInitSeconds = 0.1f;
        config.defaults.fillRate = 0;
        config.units[ads.adUnitIds.admobAdaptiveBannerDefault] = {0.1f, 1};
        config.collapsible = false;
        ads.SetNetworks(std::make_unique<SimulatedAdNetwork>(ads, SimulatedAdNetwork::kChainName, config),
                        std::make_unique<SimulatedAdNetwork>(ads, SimulatedAdNetwork::kMediationName, config));
    }

    // The top of the banner strip as drawn, in window pixels from the bottom: the window's edge
    // for the game's controls.
    float BannerTop() {
        GameObject* strip = world.Find("Banner");
        if (!strip || !strip->activeInHierarchy()) return column.min().y;
        return RectTransform::Of(*strip).GetWorldCorners()[2].y + column.min().y;
    }

    // Draws a frame as the app does and reads the whole window back; written beside the others
    // when WOODSHOP_LAYOUT_SHOTS names a folder, for a look by eye.
    Image DrawWindow(const std::string& what) {
        Vector2Int game = screen.Begin(window);
        Graphics::SetRenderTarget(nullptr);
        renderer.Draw(world, game);
        screen.Composite();
        Image shot = Graphics::ReadScreenshot(window);
        if (const char* folder = std::getenv("WOODSHOP_LAYOUT_SHOTS"))
            shot.SavePng(std::string(folder) + "/" + what + "-" + GetParam().name + ".png");
        return shot;
    }

    // The named control lies wholly inside the window and the game draws at its centre.
    void ExpectInsideWindow(const std::string& name, const Image& shot) {
        GameObject* go = world.Find(name);
        ASSERT_TRUE(go && go->activeInHierarchy()) << name << " is on screen";
        auto corners = RectTransform::Of(*go).GetWorldCorners();
        Vector2 lo = Vector2(corners[0]) + column.min(), hi = Vector2(corners[2]) + column.min();
        EXPECT_GE(lo.x, 0) << name;
        EXPECT_GE(lo.y, BannerTop()) << name << " is above the banner";
        EXPECT_LE(hi.x, static_cast<float>(window.x)) << name;
        EXPECT_LE(hi.y, static_cast<float>(window.y)) << name;
        Vector2 c = (lo + hi) * 0.5f;
        Color seen = shot.GetPixel(static_cast<int>(c.x), static_cast<int>(c.y));
        EXPECT_GT(glm::distance(Vector3(seen), Vector3(ScreenColumn::kSideFill)), 0.05f)
            << name << " is drawn where the window shows it";
    }

    // The screen rectangle (game pixels) the object's mesh covers through the main camera.
    Rect OnScreen(GameObject* go) {
        MeshFilter* filter = go ? go->GetComponent<MeshFilter>() : nullptr;
        Camera* camera = Camera::main(world);
        if (!filter || !filter->mesh || !camera) return {};
        Vector2 lo(1e9f), hi(-1e9f);
        for (Vector3 p : filter->mesh->positions) {
            Vector3 s = camera->WorldToScreenPoint(go->transform().TransformPoint(p));
            lo = glm::min(lo, Vector2(s)), hi = glm::max(hi, Vector2(s));
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    Rect UIRect(const std::string& name) {
        GameObject* go = world.Find(name);
        if (!go) return {};
        auto corners = RectTransform::Of(*go).GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    bool Shown(const std::string& name) {
        GameObject* go = world.Find(name);
        return go && go->activeInHierarchy();
    }
};

TEST_P(ScreenLayoutTest, MenuPopupAndLatheControlsLieInsideTheWindow) {
    UseWindow(GetParam().window);
    if (!gl) GTEST_SKIP() << "no GL context here";
    FillOnlyTheBanner();
    MainSceneOptions options;
    options.assetsDir = WOODSHOP_ASSETS_DIR;
    world.RegisterScene(kMainScene, [options](World& w) { BuildMainScene(w, options); });
    world.LoadScene(kMainScene);
    Frame();
    GameFlow* flow = world.FindObjectOfType<GameFlow>();
    ASSERT_TRUE(flow);
    for (int i = 0; i < 1200 && flow->loadingView->IsShowing(); ++i) Frame();
    RunFor(0.5);
    ASSERT_GT(BannerTop(), column.min().y + 1) << "the banner shows";

    Image menu = DrawWindow("menu");
    for (const char* name : {"Button Settings", "Button Vibration", "Cash Info", "Button Woodturning",
                             "Button Laser", "Button Carving", "Button Painting"})
        ExpectInsideWindow(name, menu);
    GameObject* pivot = world.Find("Log Pivot");
    ASSERT_TRUE(pivot && pivot->transform().GetChild(0));
    const Rect log = OnScreen(&pivot->transform().GetChild(0)->gameObject()), title = UIRect("Title");
    ASSERT_GT(log.width, 0);
    EXPECT_LT(log.y + log.height, title.y) << "the title leaves the turning log in sight";
    // The workshops' buttons sit apart, clear of the title and the log.
    const std::vector<std::string> cards{"Button Woodturning", "Button Laser", "Button Carving", "Button Painting"};
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_FALSE(Overlap(UIRect(cards[i]), title)) << cards[i] << " keeps off the title";
        EXPECT_FALSE(Overlap(UIRect(cards[i]), log)) << cards[i] << " leaves the log in sight";
        for (size_t j = i + 1; j < cards.size(); ++j)
            EXPECT_FALSE(Overlap(UIRect(cards[i]), UIRect(cards[j]))) << cards[i] << " and " << cards[j];
    }
    if (Shown("Try It Badge")) {
        EXPECT_FALSE(Overlap(UIRect("Try It Badge"), UIRect("Button Carving"))) << "the laser's badge keeps to it";
    }

    // The gifts' buttons either side of the log, clear of it and of the title.
    for (const char* name : {"Button Daily Bonus", "Button Chests"}) {
        ExpectInsideWindow(name, menu);
        EXPECT_FALSE(Overlap(UIRect(name), title)) << name;
        const Rect button = UIRect(name);
        EXPECT_FALSE(Overlap(button, log)) << name << " " << button.x << "," << button.y << " " << button.width << "x"
                                           << button.height << " log " << log.x << "," << log.y << " " << log.width
                                           << "x" << log.height;
    }
    ASSERT_TRUE(TapOn("Button Daily Bonus"));
    RunFor(1.5);
    Image dailyBonus = DrawWindow("daily_bonus");
    for (const char* name : {"Button Claim", "Button Claim X2", "Button Close Daily Bonus", "Day 1", "Day 25"})
        ExpectInsideWindow(name, dailyBonus);
    ASSERT_TRUE(TapOn("Button Close Daily Bonus"));
    RunFor(0.6);
    ASSERT_TRUE(TapOn("Button Chests"));
    RunFor(1.5);
    Image chests = DrawWindow("chests");
    flow->rewardChestPopup->closeButtonCanvasGroup->gameObject().SetActive(true);  // shown once the keys are used
    for (const char* name : {"Best Prize", "Chest 1", "Chest 9", "Button Close Chests"}) ExpectInsideWindow(name, chests);
    flow->rewardChestPopup->Close();
    RunFor(0.6);

    ASSERT_TRUE(TapOn("Button Settings"));
    RunFor(0.6);
    Image settings = DrawWindow("settings");
    for (const char* name : {"Button Close Settings", "Button Sound", "Button Privacy"})
        ExpectInsideWindow(name, settings);
    ASSERT_TRUE(TapOn("Button Close Settings"));
    RunFor(0.6);

    ASSERT_TRUE(TapOn("Button Collection"));
    RunFor(0.6);
    ExpectInsideWindow("Play", DrawWindow("collection"));
    ASSERT_TRUE(TapOn("Close"));
    RunFor(0.6);

    ASSERT_TRUE(TapOn("Button Woodturning"));
    RunFor(0.6);
    ASSERT_TRUE(TapOn("Button Offer 0"));
    for (int i = 0; i < 900 && !Shown("Button Done"); ++i) Frame();
    RunFor(0.5);
    Image lathe = DrawWindow("lathe");
    for (const char* name : {"Button Reset", "Button Done", "Cash Info", "Chisel Row"})
        ExpectInsideWindow(name, lathe);
    const Rect topView = OnScreen(world.Find("Top Projection"));
    ASSERT_GT(topView.width, 0);
    for (const char* name : {"Cash Info", "Button Reset", "Button Done"})
        EXPECT_FALSE(Overlap(topView, UIRect(name))) << "the top view keeps clear of " << name;

    // The paint steps' rows of swatches and patterns, whose bottom cells carry the lock tags.
    auto* level = world.FindObjectOfType<WoodturningLevelHandler>();
    ASSERT_TRUE(level);
    level->NextState();  // to the sponge
    RunFor(1.5);
    level->NextState();  // to the spray
    RunFor(1.5);
    Image spray = DrawWindow("spray");
    for (const char* name : {"Button Switch", "Color Row"}) ExpectInsideWindow(name, spray);
    level->NextState();  // to the pattern
    RunFor(1.5);
    Image pattern = DrawWindow("pattern");
    for (const char* name : {"Pattern Row", "Pattern Color Row"}) ExpectInsideWindow(name, pattern);
}

// The top row carries five controls across the screen's width: each keeps a finger's clear gap from
// the next, on every shape, and the tall phones' notch and home bar take none of them.
TEST_P(ScreenLayoutTest, TheMenusTopRowKeepsItsControlsApartInsideTheSafeArea) {
    UseWindow(GetParam().window);
    if (!gl) GTEST_SKIP() << "no GL context here";
    // Phones as tall as 9 : 20 come with a notch and a home bar.
    const Vector2 game = column.size();
    if (game.y > 2 * game.x) SafeArea::SetInsets(0.05f * game.y, 0.03f * game.y);
    FillOnlyTheBanner();
    MainSceneOptions options;
    options.assetsDir = WOODSHOP_ASSETS_DIR;
    world.RegisterScene(kMainScene, [options](World& w) { BuildMainScene(w, options); });
    world.LoadScene(kMainScene);
    Frame();
    GameFlow* flow = world.FindObjectOfType<GameFlow>();
    ASSERT_TRUE(flow);
    for (int i = 0; i < 1200 && flow->loadingView->IsShowing(); ++i) Frame();
    RunFor(0.5);

    Image menu = DrawWindow("menu_notched");
    GameObject* hud = world.Find("HUD");
    ASSERT_TRUE(hud && hud->GetComponent<Canvas>());
    const float unit = hud->GetComponent<Canvas>()->scaleFactor();  // game pixels per reference unit
    const Rect safe = SafeArea::For(game);
    std::vector<std::pair<std::string, Rect>> row;
    for (const char* name : {"Button Settings", "Button Vibration", "Button Collection", "Button Shop", "Cash Info"}) {
        ExpectInsideWindow(name, menu);
        const Rect r = UIRect(name);
        EXPECT_LE(r.y + r.height, safe.y + safe.height + 0.5f) << name << " is below the notch";
        row.emplace_back(name, r);
    }
    std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.second.x < b.second.x; });
    for (size_t i = 0; i + 1 < row.size(); ++i) {
        const Rect &a = row[i].second, &b = row[i + 1].second;
        const float gap = (b.x - (a.x + a.width)) / unit;
        EXPECT_GE(gap, 20 - 0.01f) << row[i].first << " and " << row[i + 1].first << " are " << gap
                                   << " units apart";
        EXPECT_NEAR(a.y + a.height / 2, b.y + b.height / 2, 1) << "one row";
    }
    // The menu below the row stays as it was: the title and the cards clear of the row.
    for (const char* name : {"Title", "Button Daily Bonus", "Button Chests"})
        for (const auto& [control, rect] : row)
            EXPECT_FALSE(Overlap(UIRect(name), rect)) << name << " and " << control;
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayoutTest,
                         ::testing::Values(Aspect{"tall_phone", {540, 1200}},
                                           Aspect{"nine_by_sixteen", {360, 640}},
                                           Aspect{"tablet", {600, 800}}, Aspect{"landscape", {640, 360}},
                                           Aspect{"short_landscape", {720, 500}}),
                         [](const ::testing::TestParamInfo<Aspect>& info) { return info.param.name; });

}  // namespace
}  // namespace ws
