#pragma once
// The laser level's last step: the board that is left is compared with the level's shape, and as
// the piece turns over on its stand the spray step paints its shadows and decor on, out of sight
// while the board stands on edge.
#include <functional>

#include "carving/evaluate/piece_show_step.h"

namespace ws {

class Random;

class WoodLaserEvaluateStep : public PieceShowStep {
public:
    // Degrees into the turn at which the board stands on edge, its face away from the camera.
    static constexpr float kDecorAngle = 90;

    // The spray step's ApplyShadowAndDecor; nothing to paint until the level has one.
    std::function<void()> applyShadowAndDecor;
    // The score's floor is drawn from here; the game's seeded source when null.
    Random* random = nullptr;

    void StartLevel() override;
    float CalculateAccuracy() override;

    bool decorApplied() const { return decorApplied_; }

protected:
    const char* mode() const override { return "woodlaser"; }
    void OnTurn(float degrees) override;
    // A turn whose frames leapt past the moment still gets its paint, at the end.
    void OnTurnEnded() override { ApplyShadowAndDecor(); }

private:
    void ApplyShadowAndDecor();

    bool decorApplied_ = false;
};

}  // namespace ws
