#pragma once
// A carving level as the game flow starts it, on the heart: the shipped catalogue, a game camera
// tagged "MainCamera", the handler made from its template and wired in the flow's order. The
// clean step is finished at once (its sander takes a second to leave), so the tests begin with the
// cut step's intro.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "carving/board/destructible_terrain.h"
#include "carving/clean/wood_carve_clean_step.h"
#include "carving/cut/carve_path.h"
#include "carving/cut/wood_carve_cut_step.h"
#include "carving/spray/wood_carve_spray_step.h"
#include "carving/wood_carve_level_handler.h"
#include "core/catalogue/catalogue_loader.h"
#include "core/catalogue/item_data_collection.h"
#include "core/level/collection_loader.h"
#include "core/profile/option_setting.h"
#include "core/profile/user_data.h"
#include "engine/render/camera.h"
#include "screens/placeholder_step.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ws {

struct CarveLevelFixture : UIFixture {
    WoodCarveLevelHandler* handler = nullptr;
    WoodCarveCutStep* cut = nullptr;
    std::shared_ptr<const LevelProperty> level;

    CarveLevelFixture() {
        UserData::Unload();
        UserData::current = std::make_unique<UserData>();
        OptionSetting::vibrateEnabled = true;
        static const std::shared_ptr<ItemDataCollection> catalogue =
            LoadItemDataCollection(std::string(WOODSHOP_ASSETS_DIR) + "/catalogue");
        ItemDataCollectionProxy::Instance(world).itemDataCollection = catalogue;
        GameObject& cameraGo = world.CreateGameObject("Game Camera");
        cameraGo.tag = "MainCamera";
        cameraGo.AddComponent<Camera>();
        level = Heart();
    }
    ~CarveLevelFixture() override {
        OptionSetting::vibrateEnabled = true;
        UserData::Unload();
    }

    static std::shared_ptr<const LevelProperty> Heart() {
        static const LevelCollection levels =
            LoadLevelCollection(std::string(WOODSHOP_ASSETS_DIR) + "/levels/carving");
        for (const auto& level : levels.levelPrefabs)
            if (level && level->name == "heart") return level;
        return nullptr;
    }

    // Up to the cut step, whose intro has begun.
    WoodCarveLevelHandler& Start() {
        GameObject& go = world.Instantiate(MakeWoodCarveLevelHandlerTemplate());
        handler = go.GetComponent<WoodCarveLevelHandler>();
        handler->SetUICamera(nullptr);
        handler->Initiate();
        handler->levelProperty = level;
        handler->maxReward = 300;
        handler->StartLevel();
        cut = handler->stepCut;
        handler->stepClean->End();
        for (int i = 0; i < 120 && handler->currentStep() != cut; ++i) Frame();
        EXPECT_EQ(handler->currentStep(), cut);
        return *handler;
    }

    void Seconds(double s, double dt = 1.0 / 60) {
        for (double t = 0; t < s - 1e-9; t += dt) Frame(dt);
    }
    // Past the glide to the path's start: the machine may cut.
    void WaitForTouch() {
        for (int i = 0; i < 200 && !cut->touchEnabled; ++i) Frame();
        ASSERT_TRUE(cut->touchEnabled);
    }

    // A screen point over the board, away from every button.
    static Vector2 OverBoard() { return {360, 600}; }
    void Hold() { Down(OverBoard()); }
    void Lift() { Up(OverBoard()); }

    // Board units: the cut's start is where the path enters, at (W/2, W/2 + 5) on a 30-wide board.
    Vector2 Entry() const { return CarvePath::EntryPoint(30) + Vector2(15); }
};

}  // namespace ws
