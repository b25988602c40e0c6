#pragma once
// A lathe level: cut, sand, spray, pattern, decal, then the evaluation. The handler owns the three
// paint textures the painting steps share, puts the player's skins on the set and gives each
// step's next and reset their gates in its step table. The steps after the cut are stand-in
// screens until their tools exist; their DONE goes through NextState too.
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
    std::shared_ptr<const PatternConstructor> indicatedPattern;
    WoodturningCutStep* stepCut = nullptr;
    PlaceholderStep* stepSponge = nullptr;
    PlaceholderStep* stepSpray = nullptr;
    PlaceholderStep* stepPattern = nullptr;
    PlaceholderStep* stepDecal = nullptr;
    PlaceholderEvaluateStep* stepEvaluate = nullptr;
    WoodturningSkinCustomization* customization = nullptr;
    LatheCamera* latheCamera = nullptr;

    void Initiate() override;
    void StartLevel() override;
    void ClearLevel() override;
    void Release() override;

    // A pooled size x size colour target with depth, repeating; ClearRenderTexture makes it
    // transparent black and leaves the active target as it was.
    static std::shared_ptr<RenderTexture> CreateRenderTexture(int size);
    static void ClearRenderTexture(const std::shared_ptr<RenderTexture>& rt);
    static void ReleaseRenderTexture(const std::shared_ptr<RenderTexture>& rt);
};

Template MakeWoodturningLevelHandlerTemplate();

}  // namespace ws
