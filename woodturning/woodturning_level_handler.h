#pragma once
// A lathe level: cut, sand, spray, pattern, decal, then the evaluation. The handler owns the three
// paint textures the painting steps share, puts the player's skins on the set and gives each
// step's next and reset their gates in its step table. The evaluation judges the piece against the
// target and opens the shared completion screen, whose continue keeps the piece and leaves the
// level.
#include <memory>
#include <optional>

#include "core/level/level_handler.h"
#include "core/level/pattern_collection.h"
#include "engine/world.h"

namespace ws {

class Camera;

class CutMissView;
class LatheCamera;
class RenderTexture;
class WoodShapeController;
class WoodturningCutStep;
class WoodturningDecalPaintStep;
class WoodturningEvaluateStep;
class WoodturningPatternPaintStep;
class WoodturningSpongeStep;
class WoodturningSprayPaintStep;
class WoodturningSkinCustomization;

class WoodturningLevelHandler : public LevelHandler {
public:
    static constexpr int kPaintTextureSize = 512;

    WoodShapeController* woodShapeController = nullptr;
    std::shared_ptr<RenderTexture> targetPaintTexture, renderPassTempTexture, targetCachedTexture;
    // The target shape; set by the game flow after Initiate and before StartLevel.
    std::shared_ptr<const PatternConstructor> indicatedPattern;
    WoodturningCutStep* stepCut = nullptr;
    WoodturningSpongeStep* stepSponge = nullptr;
    WoodturningSprayPaintStep* stepSpray = nullptr;
    WoodturningPatternPaintStep* stepPattern = nullptr;
    WoodturningDecalPaintStep* stepDecal = nullptr;
    WoodturningEvaluateStep* stepEvaluate = nullptr;
    WoodturningSkinCustomization* customization = nullptr;
    LatheCamera* latheCamera = nullptr;
    // Where the cut went wrong, shown on the completion screen beside the reward.
    CutMissView* cutMissView = nullptr;
    static constexpr Vector2 kCutMissCenter{400, -250};
    static constexpr Vector2 kCutMissSize{300, 150};

    void Initiate() override;
    void StartLevel() override;
    void ClearLevel() override;
    void Release() override;

    // A pooled size x size colour target with depth, repeating, cleared (a pooled texture still
    // holds whatever its last user drew); ClearRenderTexture makes it transparent black and leaves
    // the active target as it was.
    static std::shared_ptr<RenderTexture> CreateRenderTexture(int size);
    static void ClearRenderTexture(const std::shared_ptr<RenderTexture>& rt);
    static void ReleaseRenderTexture(const std::shared_ptr<RenderTexture>& rt);

    // --- what the bot asks
    const PatternConstructor* target() const { return indicatedPattern.get(); }
    const WoodShapeController* piece() const { return woodShapeController; }
    const std::shared_ptr<RenderTexture>& paintTexture() const { return targetPaintTexture; }
    // Where the spray step stands the piece up, the aim of the can and of the decals; none without
    // a spray step.
    std::optional<Vector3> standingPieceCenter() const;

private:
    // Gives the log's mesh the scale of the screen it is seen on through `camera`.
    void SizeMeshToScreen(const Camera& camera);
};

Template MakeWoodturningLevelHandlerTemplate();

}  // namespace ws
