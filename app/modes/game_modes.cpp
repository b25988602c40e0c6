/*
 * Describes the four workshops as GameMode records, so the flow can run them without knowing their
 * handler types. Each builder fills one record with a handler template, profile fields, unlock
 * terms and callbacks. MakeGameModes collects the records for the flow, while RegisterModeScenes
 * registers the painting's separate scene. The callbacks keep references to the world or the flow,
 * so both must outlive the records.
 */
#include "app/modes/game_modes.h"

#include <memory>

#include "app/autoplay/carve_level_driver.h"
#include "app/autoplay/lathe_level_driver.h"
#include "app/autoplay/laser_level_driver.h"
#include "app/autoplay/paint_level_driver.h"
#include "app/flow/game_flow.h"
#include "app/menu/main_scene.h"
#include "carving/wood_carve_level_handler.h"
#include "carving/wood_carve_skin_customization.h"
#include "core/catalogue/item_data_collection.h"
#include "core/level/collection_loader.h"
#include "core/locale/texts.h"
#include "core/profile/user_data.h"
#include "laser/wood_laser_level_handler.h"
#include "laser/wood_laser_skin_customization.h"
#include "painting/painting_scene.h"
#include "painting/wood_paint_level_handler.h"
#include "services/ad_placements.h"
#include "woodturning/level/woodturning_skin_customization.h"
#include "woodturning/woodturning_level_handler.h"

namespace ws {

namespace {

// Hands a board level to the board modes' handlers.
template <class Handler>
void SetBoardLevel(LevelHandler& handler, const LevelChoice& choice) {
    // The cast gives null for a handler of another type, and the level is then left unset without
    // an error.
    if (auto* board = dynamic_cast<Handler*>(&handler)) board->levelProperty = choice.level;
}

// A board mode's data check: its levels as the flow holds them (a test may empty them).
std::function<TextKey()> NoLevelsLoaded(GameFlow& flow, std::string id, TextKey why) {
    // Looks the mode up by id at each call and keeps no pointer to it: when this is made, the
    // record is still a local in its builder and the flow doesn't have it yet.
    return [&flow, id = std::move(id), why]() -> TextKey {
        const GameMode* mode = flow.FindMode(id);
        // An empty key means nothing is wrong. An id the flow doesn't know gives the empty key
        // too, so the check speaks up only for a mode that exists and has no levels.
        return mode && mode->levels.levelPrefabs.empty() ? why : TextKey{};
    };
}

// The shop's choices on the running level, through the mode's own customization.
void UpdateLatheSkin(LevelHandler& handler, SkinKind kind) {
    auto* lathe = dynamic_cast<WoodturningLevelHandler*>(&handler);
    if (!lathe || !lathe->customization) return;
    // Kinds that belong to other workshops, such as WoodBoard, match neither test and change
    // nothing here.
    if (kind == SkinKind::Log) lathe->customization->UpdateLog();
    if (kind == SkinKind::Table) lathe->customization->UpdateTable();
}
void UpdateLaserSkin(LevelHandler& handler, SkinKind kind) {
    auto* laser = dynamic_cast<WoodLaserLevelHandler*>(&handler);
    if (!laser || !laser->customization) return;
    if (kind == SkinKind::WoodBoard) laser->customization->UpdateWoodBoard();
    if (kind == SkinKind::Laser) laser->customization->UpdateLaser();
}
void UpdateCarvingSkin(LevelHandler& handler, SkinKind kind) {
    auto* carving = dynamic_cast<WoodCarveLevelHandler*>(&handler);
    // The order of the tests matters: the handler must be known before its customization is looked
    // at, and that before it is used.
    if (carving && carving->customization && kind == SkinKind::WoodBoard) carving->customization->UpdateWoodBoard();
}

GameMode Woodturning(World& world, GameFlow& flow) {
    GameMode m;
    m.id = "woodturning";
    m.title = "Woodturning";
    m.analyticsName = "woodturing";
    m.handlerTemplate = MakeWoodturningLevelHandlerTemplate();
    // The lathe takes a pattern from the choice where the board modes take a level, so it can't
    // share SetBoardLevel.
    m.setLevelData = [](LevelHandler& handler, const LevelChoice& choice) {
        if (auto* lathe = dynamic_cast<WoodturningLevelHandler*>(&handler))
            lathe->indicatedPattern = choice.pattern;
    };
    m.playsOffers = true;  // the offer cards ask for their own interstitial
    // Names the profile's counter instead of copying its value, so the record doesn't hold a stale
    // level number.
    m.levelCounter = &UserData::woodturningLevel;
    m.maxReward = 200;
    m.buttonName = "Button Woodturning";
    m.shopTabs = {0, 1};
    m.updateSkin = UpdateLatheSkin;
    // Runs when asked, not while the record is built, so it sees the patterns and catalogue as
    // they are then. Missing shapes are reported before missing chisels, one reason at a time.
    m.checkData = [&world, &flow]() -> TextKey {
        if (flow.patternCollectionCommon.count() == 0) return Texts::kNoTargetShapes;
        auto catalogue = ItemDataCollectionProxy::Instance(world).itemDataCollection;
        if (!catalogue || catalogue->itemDataChisels.empty()) return Texts::kNoChisel;
        return {};
    };
    // A factory, so each call hands its caller a new driver to own.
    m.autoplayDriver = [] { return std::make_unique<LatheLevelDriver>(); };
    return m;
}

GameMode Laser(GameFlow& flow, const std::string& assetsDir) {
    GameMode m;
    m.id = "laser";
    m.title = "Laser cutting";
    m.analyticsName = "woodlaser";
    m.handlerTemplate = MakeWoodLaserLevelHandlerTemplate();
    m.setLevelData = SetBoardLevel<WoodLaserLevelHandler>;
    m.levels = LoadLevelCollection(assetsDir + "/levels/laser");
    m.levelCounter = &UserData::woodLaserLevel;
    m.maxReward = 300;
    m.unlock = ModeUnlock::Coins;
    // The menu's laser card writes its own "2000", so a new price has to be changed in both
    // places.
    m.price = 2000;
    m.unlocked = &UserData::woodLaserUnlocked;
    m.tryPlacement = AdPlacements::Placement_TryWoodlaser;
    m.startPlacement = AdPlacements::Placement_StartWoodlaser;
    m.buttonName = "Button Laser";
    m.shopTabs = {2, 3};
    m.updateSkin = UpdateLaserSkin;
    // Copies m.id, so the id has to be set above this line; an empty one would find no mode and
    // the check would never complain.
    m.checkData = NoLevelsLoaded(flow, m.id, Texts::kNoLaserLevels);
    m.autoplayDriver = [] { return std::make_unique<LaserLevelDriver>(); };
    return m;
}

GameMode Carving(GameFlow& flow, const std::string& assetsDir) {
    GameMode m;
    m.id = "carving";
    m.title = "Carving";
    m.analyticsName = "woodcarve";
    m.handlerTemplate = MakeWoodCarveLevelHandlerTemplate();
    m.setLevelData = SetBoardLevel<WoodCarveLevelHandler>;
    m.levels = LoadLevelCollection(assetsDir + "/levels/carving");
    m.levelCounter = &UserData::woodCarveLevel;
    m.maxReward = 300;
    m.unlock = ModeUnlock::DayOfPlay;
    // The menu's carving card shows its own "3" for the day, which has to change together with
    // this.
    m.unlockDay = 3;
    m.unlocked = &UserData::woodCarveUnlocked;
    m.startPlacement = AdPlacements::Placement_StartWoodcarve;
    m.startWithBanner = false;
    m.showsShop = false;
    m.updateSkin = UpdateCarvingSkin;
    m.buttonName = "Button Carving";
    m.checkData = NoLevelsLoaded(flow, m.id, Texts::kNoCarvingLevels);
    m.autoplayDriver = [] { return std::make_unique<CarveLevelDriver>(); };
    return m;
}

// Needs no flow or assets folder, which lets RegisterModeScenes build one before any flow exists.
// It sets no levels or data check, because the mode plays in its own scene, which is given its
// level folder there.
GameMode Painting() {
    GameMode m;
    m.id = "painting";
    m.title = "Wood painting";
    m.analyticsName = "woodpaint";
    m.handlerTemplate = MakeWoodPaintLevelHandlerTemplate();
    m.ownScene = true;
    m.sceneName = "painting";
    m.buttonName = "Button Painting";
    m.autoplayDriver = [] { return std::make_unique<PaintLevelDriver>(); };
    return m;
}

}  // namespace

// The flow gets the list only after this returns, so nothing here may look a mode up while
// building. BuildMainScene then finds each record by its id to attach the menu's buttons, and uses
// the result at once, so an id changed here must change there too.
std::vector<GameMode> MakeGameModes(World& world, GameFlow& flow, const std::string& assetsDir) {
    std::vector<GameMode> modes;
    modes.push_back(Woodturning(world, flow));
    modes.push_back(Laser(flow, assetsDir));
    modes.push_back(Carving(flow, assetsDir));
    modes.push_back(Painting());
    return modes;
}

void RegisterModeScenes(World& world) {
    // Built only for its scene name, so the name registered here and the one the menu's card opens
    // come from the same place.
    GameMode painting = Painting();
    world.RegisterScene(painting.sceneName, [](World& w) {
        // The scene gets its way home as a callback, which loads the main scene by name. It holds
        // the world by reference, so it must not be called after the world is gone.
        BuildPaintingScene(w, {std::string(WOODSHOP_ASSETS_DIR) + "/levels/painting",
                               [&w] { w.LoadScene(kMainScene); }});
    });
}

}  // namespace ws
