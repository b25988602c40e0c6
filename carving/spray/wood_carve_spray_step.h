#pragma once
// The carving level's colouring: a sheet of stencil paper slides over the carved board and is
// smoothed down, the board's paint texture takes the level's colour layers one a frame, then its
// shadows and decorations, and the player peels the paper off by dragging its corner; once the
// corner is far enough the paper peels away by itself and the coloured board shows. The player
// chooses nothing here: the colours come with the level.
#include "carving/spray/stencil_spray_step.h"
#include "engine/sequence/sequence.h"

namespace ws {

class WoodCarvePaintUIView;

class WoodCarveSprayStep : public StencilSprayStep {
public:
    static constexpr float kPaperDelay = 1.5f;

    // --- scene values
    WoodCarvePaintUIView* sprayView = nullptr;
    std::shared_ptr<Material> woodPaintMaterial_Full;

    void Initialize() override;
    void StartLevel() override;
    void Begin() override;
    void End() override;
    void OnUpdate(float dt) override;

private:
    Sequence MainSequence();
    Sequence HintSequence();
};

}  // namespace ws
