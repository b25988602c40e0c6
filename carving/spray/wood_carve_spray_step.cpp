/*
 * Plays the carving spray as one sequence: camera, paper, colours, shadows, decor and peel, after
 * which it calls `End` itself. `Initialize` and then `StartLevel` must have run before `Begin`, as
 * they make the textures and fill the layer queues. The hint runs as a second sequence alongside,
 * and `OnUpdate` moves the peel frame by frame until `isCurlIn` falls, which lets the main
 * sequence finish.
 */
#include "carving/spray/wood_carve_spray_step.h"

#include "carving/spray/stencil_layers.h"
#include "carving/spray/stencil_paper_controller.h"
#include "carving/spray/tutorial_curl.h"
#include "carving/spray/wood_carve_paint_ui_view.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/wiring.h"

namespace ws {

void WoodCarveSprayStep::Initialize() {
    // Without a paper `initialized_` stays false, so `Begin` returns without starting anything.
    if (!paperController) {
        WiringFault("The carving spray step has no stencil paper");
        return;
    }
    if (!camera) camera = Camera::main(world());
    SetUpPaper();
    initialized_ = true;
}

void WoodCarveSprayStep::StartLevel() {
    ResetForLevel();
}

void WoodCarveSprayStep::Begin() {
    if (!initialized_) return;
    SetPaperSoundsActive(true);
    if (sprayView) sprayView->Show();
    gameObject().SetActive(true);
    StartSequence(*this, MainSequence());
}

void WoodCarveSprayStep::End() {
    SetPaperSoundsActive(false);
    if (paperController) paperController->gameObject().SetActive(false);
    if (sprayView) sprayView->Hide();
    // The board's paint keyword is left on here, so the colours stay visible after the paper has
    // gone; `Release` turns it off.
    isCompleted = true;
}

Sequence WoodCarveSprayStep::MainSequence() {
    TurnCameraToPaper();
    // The board shows its paint from now on, through the evaluation.
    if (woodSurfaceMaterial) woodSurfaceMaterial->EnableKeyword(kPaintOn);
    // The camera turn takes 1 s, so the paper comes in half a second after it ends.
    co_await WaitSeconds(kPaperDelay);

    paperController->gameObject().SetActive(true);
    ShowPaper();
    co_await NextFrame();
    paperController->SetPaintOn(false);
    co_await WaitUntil([this] { return isPaperShowFinished; });

    // `ResetForLevel` clears only the board's own texture; these two may still hold pixels from
    // earlier use.
    ClearTexture(woodRenderTextureCopy, Colors::Clear);
    ClearTexture(paperRenderTexture, Colors::Clear);
    while (!maskTextures.empty()) {
        std::shared_ptr<Texture> mask = maskTextures.front();
        maskTextures.pop_front();
        const Color color = NextMaskColor("carving", "it is painted white");
        // Mask and colour are taken off their queues even without the material, so the loop still
        // ends.
        if (woodPaintMaterial_Full) StencilLayers::ApplyColor(woodRenderTexture, mask, color, *woodPaintMaterial_Full);
        co_await NextFrame();
    }

    // Copied after the last colour, so the shadows start from the fully coloured board.
    Graphics::CopyTexture(woodRenderTexture, woodRenderTextureCopy);
    float strength = 0;
    while (!shadowTextures.empty()) {
        strength += StencilLayers::kShadowStrengthStep;
        std::shared_ptr<Texture> shade = shadowTextures.front();
        shadowTextures.pop_front();
        if (woodPaintMaterial_Shadow)
            StencilLayers::ApplyShadow(woodRenderTexture, woodRenderTextureCopy, shade, strength,
                                       *woodPaintMaterial_Shadow);
        co_await NextFrame();
    }
    // Painted after the shadows, so no shadow layer falls on the decor.
    for (; !decorTextures.empty(); decorTextures.pop_front())
        if (woodPaintMaterial_Decor)
            StencilLayers::ApplyDecor(woodRenderTexture, decorTextures.front(), *woodPaintMaterial_Decor);

    // The hint runs beside this sequence, so its own delay does not hold up the player, who can
    // start to drag straight away.
    StartSequence(*this, HintSequence());
    StartPeel(false);
    co_await WaitWhile([this] { return isCurlIn; });
    End();
}

Sequence WoodCarveSprayStep::HintSequence() {
    TutorialCurl* hint = sprayView ? sprayView->tutorialCurl : nullptr;
    if (!hint) co_return;
    hint->Hide(false);
    co_await WaitSeconds(kHintDelay);
    co_await WaitUntil([this] { return isPaperShowFinished; });
    ShowHintAtCorner(*hint);
    // `isCurling` is set as soon as a finger lands on the peeling plane clear of the UI, so the
    // hint goes at the touch, before the paper has moved.
    co_await WaitUntil([this, hint] { return isCurling && hint->IsShowing(); });
    hint->Hide(true);
}

void WoodCarveSprayStep::OnUpdate(float dt) {
    if (!isCurlIn || !paperController) return;
    Peel(dt);
}

}  // namespace ws
