/*
 * Prepares the global profile and a world, then starts a woodturning level in it for the tests
 * that derive from the fixture. The constructor replaces UserData::current and gives the world its
 * catalogue and camera, all before Start() instantiates the handler. Start() then runs Initiate,
 * sets the target and StartLevel, after which the handler's callbacks append to the journal in the
 * order they fire. UserData::current is global, so the destructor unloads it to keep one test's
 * profile out of the next.
 */
#pragma once
// A lathe level as the game flow starts it: a profile at a chosen woodturning level, the shipped
// catalogue and patterns, the game camera tagged "MainCamera", and the handler made from its
// template and wired in the flow's order. `journal` records the handler's events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/catalogue_loader.h"
#include "core/catalogue/item_data_collection.h"
#include "core/level/collection_loader.h"
#include "core/level/step_base.h"
#include "core/profile/user_data.h"
#include "engine/render/camera.h"
#include "tests/engine/ui/ui_fixture.h"
#include "woodturning/woodturning_level_handler.h"

namespace ws {

struct LatheLevelFixture : UIFixture {
    std::vector<std::string> journal;
    WoodturningLevelHandler* handler = nullptr;
    Camera* camera = nullptr;

    LatheLevelFixture() {
        UserData::Unload();
        UserData::current = std::make_unique<UserData>();
        UserData::current->currentLogId = "log_pine";
        UserData::current->currentTableId = "table_1";
        UserData::current->currentLatheId = "lathe_0";
        // Loaded by the first fixture constructed and kept for the whole process; each later world
        // gets the same shared catalogue object.
        static const std::shared_ptr<ItemDataCollection> catalogue =
            LoadItemDataCollection(std::string(WOODSHOP_ASSETS_DIR) + "/catalogue");
        ItemDataCollectionProxy::Instance(world).itemDataCollection = catalogue;
        GameObject& cameraGo = world.CreateGameObject("Game Camera");
        cameraGo.tag = "MainCamera";
        cameraGo.transform().SetPosition({0, 0.6f, -9.5f});
        camera = &cameraGo.AddComponent<Camera>();
    }
    ~LatheLevelFixture() override { UserData::Unload(); }

    // The shipped targets the levels draw from.
    static const PatternCollection& Patterns() {
        static const PatternCollection patterns =
            LoadPatternCollection(std::string(WOODSHOP_ASSETS_DIR) + "/patterns/common.json");
        return patterns;
    }
    static std::shared_ptr<const PatternConstructor> FirstPattern() { return Patterns().GetPatternPrefabAtIndex(0); }

    WoodturningLevelHandler& Start(int woodturningLevel = 1,
                                   std::shared_ptr<const PatternConstructor> target = FirstPattern()) {
        UserData::current->woodturningLevel = woodturningLevel;
        GameObject& go = world.Instantiate(MakeWoodturningLevelHandlerTemplate());
        handler = go.GetComponent<WoodturningLevelHandler>();
        WoodturningLevelHandler& h = *handler;
        h.OnEvaluate = [this] { journal.push_back("OnEvaluate"); };
        h.Initiate();
        // Target and reward must be in place before StartLevel, because the cut step begins inside
        // that call and builds its outline from the target.
        h.indicatedPattern = std::move(target);
        h.maxReward = 200;
        h.StartLevel();
        // Set only after StartLevel, like the two step hooks below, so the begin of the first step
        // is not in the journal.
        h.OnNextLevel = [this] {
            journal.push_back("OnNextLevel");
            handler->ClearLevel();
            world.Destroy(handler->gameObject());
        };
        h.OnStepBeginAction = [this](LevelHandler&, StepBase& s) {
            journal.push_back("Begin " + s.gameObject().name());
        };
        h.OnStepEndAction = [this](LevelHandler&, StepBase& s) {
            journal.push_back("End " + s.gameObject().name());
        };
        return h;
    }
};

}  // namespace ws
