#pragma once
// A scene that plays woodturning levels one after another without the main menu: for filming the
// lathe, and for trying a level at once. The player's profile, coins and settings are the game's
// own, so what is earned here is kept.
#include <memory>
#include <string>

#include "core/level/pattern_collection.h"
#include "engine/component.h"
#include "engine/world.h"

namespace ws {

class AudioVariantGroup;
class Camera;
class CashInfoView;
class LevelCompletedUIView;
class LevelHandler;
class MasterAudio;

class WoodturningCreative : public Component {
public:
    static constexpr int kMaxReward = 200;
    static constexpr const char* kLogId = "log_pine";

    Camera* cameraUI = nullptr;
    MasterAudio* masterAudio = nullptr;
    CashInfoView* cashInfoView = nullptr;
    Template woodturningLevelHandler;
    AudioVariantGroup* music = nullptr;
    LevelCompletedUIView* levelCompleteView = nullptr;
    PatternCollection patterns;

    LevelHandler* liveHandler() const { return handler_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void StartLevel();
    // The level is done: counted in the profile, cleared and gone, and the next one starts.
    void ClearLevelWoodturning();

    LevelHandler* handler_ = nullptr;
};

// Shows or hides the pointer's cursor over the window every frame (hidden for filming).
class CreativeHandler : public Component {
public:
    bool cursorVisible = false;

protected:
    void Update() override;
};

inline constexpr const char* kWoodturningCreativeScene = "woodturning_creative";

void BuildWoodturningCreativeScene(World& world, const std::string& assetsDir);

}  // namespace ws
