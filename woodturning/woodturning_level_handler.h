#pragma once
// A lathe level: cut, sand, spray, pattern, decal, then the evaluation. The handler owns the three
// paint textures the painting steps share, puts the player's skins on the set and carries the two
// actions every step's screen offers: next (finish the step) and reset (start it over), each
// behind an interstitial from the level the remote configuration names. The steps after the cut
// are stand-in screens until their tools exist; their DONE goes through NextState too.
#include <memory>

#include "core/level/level_handler.h"
#include "core/level/pattern_collection.h"
#include "engine/world.h"

namespace ws {

class LatheCamera;
class PlaceholderEvaluateStep;
class PlaceholderStep;
class RenderTexture;
class WoodShapeController;
class WoodturningCutStep;
class WoodturningSkinCustomization;

class WoodturningLevelHandler : public LevelHandler {
public:
    static constexpr int kPaintTextureSize = 512;

    WoodShapeController* woodShapeController = nullptr;
    std::shared_ptr<RenderTexture> targetPaintTexture, renderPassTempTexture, targetCachedTexture;
    // The target shape; set by the game flow after Initiate and before StartLevel.
    std::shared_ptr<const PatternContructor> indicatedPattern;
    WoodturningCutStep* stepCut = nullptr;
    PlaceholderStep* stepSponge = nullptr;
    PlaceholderStep* stepSpray = nullptr;
    PlaceholderStep* stepPattern = nullptr;
    PlaceholderStep* stepDecal = nullptr;
    PlaceholderEvaluateStep* stepEvaluate = nullptr;
    WoodturningSkinCustomization* customization = nullptr;
    LatheCamera* latheCamera = nullptr;
    int maxReward = 0;

    void Initiate() override;
    void StartLevel() override;
    void ClearLevel() override;
    void Release() override;

    // Finishes the current step; ending the decal step is the moment the piece goes to be judged
    // (OnEvalute). Ignored while the step is already done or its advertisement is still showing,
    // so a double tap can neither end a step twice nor judge the piece twice.
    void NextState();
    // Starts the current step over (not the evaluation); ignored as NextState is.
    void ResetState();
    void NextLevel();
    // An interstitial asked for by next or reset has not closed yet.
    bool adPending() const { return adPending_; }

    // A pooled size x size colour target with depth, repeating; ClearRenderTexture makes it
    // transparent black and leaves the active target as it was.
    static std::shared_ptr<RenderTexture> CreateRenderTexture(int size);
    static void ClearRenderTexture(const std::shared_ptr<RenderTexture>& rt);
    static void ReleaseRenderTexture(const std::shared_ptr<RenderTexture>& rt);

private:
    // Through an interstitial when the player's level has reached `threshold`, else at once with
    // the `banner` collapsible after it.
    void RunGated(int threshold, const char* placement, const char* banner, std::function<void()> action);

    bool adPending_ = false;
};

Template MakeWoodturningLevelHandlerTemplate();

}  // namespace ws
