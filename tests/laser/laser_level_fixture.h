#pragma once
// A laser level as the game flow starts it: a profile with a board and a laser skin, the shipped
// catalogue and levels, the game camera tagged "MainCamera", and the handler made from its
// template and wired in the flow's order.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "carving/board/destructible_terrain.h"
#include "core/catalogue/catalogue_loader.h"
#include "core/catalogue/item_data_collection.h"
#include "core/level/collection_loader.h"
#include "core/profile/user_data.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "laser/wood_laser_cut_step.h"
#include "laser/wood_laser_level_handler.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ws {

struct LaserLevelFixture : UIFixture {
    WoodLaserLevelHandler* handler = nullptr;
    WoodLaserCutStep* cut = nullptr;
    Camera* camera = nullptr;

    LaserLevelFixture() {
        UserData::Unload();
        UserData::current = std::make_unique<UserData>();
        UserData::current->currentWoodBoardId = "wood_board_0";
        UserData::current->currentLaserId = "laser_0";
        static const std::shared_ptr<ItemDataCollection> catalogue =
            LoadItemDataCollection(std::string(WOODSHOP_ASSETS_DIR) + "/catalogue");
        ItemDataCollectionProxy::Instance(world).itemDataCollection = catalogue;
        GameObject& cameraGo = world.CreateGameObject("Game Camera");
        cameraGo.tag = "MainCamera";
        camera = &cameraGo.AddComponent<Camera>();
    }
    ~LaserLevelFixture() override { UserData::Unload(); }

    static std::shared_ptr<const LevelProperty> FirstLevel() {
        static const LevelCollection levels =
            LoadLevelCollection(std::string(WOODSHOP_ASSETS_DIR) + "/levels/laser");
        return levels.GetLevelAtIndex(0);
    }

    WoodLaserLevelHandler& Start() {
        handler =
            world.Instantiate(MakeWoodLaserLevelHandlerTemplate()).GetComponent<WoodLaserLevelHandler>();
        handler->Initiate();
        handler->levelProperty = FirstLevel();
        handler->maxReward = 300;
        handler->StartLevel();
        cut = handler->stepCut;
        return *handler;
    }

    // Through the board's slide, the line's drawing and the laser's arrival.
    void PlayIntro() {
        for (int i = 0; i < 60 * 12 && !cut->touchEnabled; ++i) Frame();
        ASSERT_TRUE(cut->touchEnabled);
        Frame();
    }

    Vector3 LaserPoint() const { return cut->clipperTransform()->localPosition(); }
    Vector2 ScreenOf(Vector3 world) const { return Vector2(camera->WorldToScreenPoint(world)); }
    // The finger motion that would take the laser from where it is to `worldTarget`.
    Vector2 FingerDeltaTo(Vector3 worldTarget) const {
        return ScreenOf(worldTarget) - ScreenOf(LaserPoint());
    }
    // Board point (clip space) to the ground point under it.
    Vector3 Ground(Vector2 clip) const { return cut->ClipToWorldSpace(clip); }
    double Material() const { return cut->wood->MaterialArea(); }
};

}  // namespace ws
