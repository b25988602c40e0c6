/*
 * Spins the piece and repaints it with the chosen pattern and colour. SetTexture hands over three
 * textures: main is the paint being worked on, cached the snapshot each choice restarts from, and
 * temp a work buffer. Initialize supplies the clear texture that Begin puts in place of the last
 * choice, and End stores the result. Both Update methods set the material first, then call
 * ResetState and RenderPattern in that order.
 */
#include "woodturning/pattern/woodturning_pattern_paint_step.h"

#include "core/delayed_activation.h"
#include "engine/game_object.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "woodturning/pattern/pattern_panel.h"

namespace ws {

namespace {

constexpr float kPanelDelay = 0.4f;

}  // namespace

void WoodturningPatternPaintStep::Initialize() {
    if (!patternPaintMaterial) patternPaintMaterial = std::make_shared<Material>("pattern_paint");
    if (!clearTexture) clearTexture = Graphics::clearTexture();
}

void WoodturningPatternPaintStep::SetTexture(std::shared_ptr<RenderTexture> main,
                                             std::shared_ptr<RenderTexture> temp,
                                             std::shared_ptr<RenderTexture> cached) {
    textures = {std::move(main), std::move(temp), std::move(cached)};
}

void WoodturningPatternPaintStep::Begin() {
    if (gameObjectUI) panelDelay_ = GameUtility::SetActiveDelay(*this, *gameObjectUI, kPanelDelay, true);
    if (subjectRenderer) subjectRight = subjectRenderer->transform().right();
    patternColor = Colors::Clear;
    patternTexture = clearTexture;
    if (patternPaintMaterial) {
        patternPaintMaterial->SetColor(patternColor);
        patternPaintMaterial->SetTexture("_PatternTex", patternTexture);
        patternPaintMaterial->SetVector("_Tiling", Vector4(1, 1, 0, 0));
    }
}

void WoodturningPatternPaintStep::End() {
    // Stopped before the panel is hidden: a step ended within the 0.4 second delay could otherwise
    // have its panel switched on afterwards.
    StopSequence(panelDelay_);
    if (gameObjectUI) gameObjectUI->SetActive(false);
    // The finished piece becomes the new snapshot, so a ResetState after this brings back the
    // patterned paint, not the spray paint.
    Graphics::CopyTexture(textures.mainTexture, textures.cachedTexture);
    isCompleted = true;
}

// The angle comes from the world's frame time and not from the argument: 80 degrees per second is
// a full turn in 4.5 seconds at any frame rate.
void WoodturningPatternPaintStep::OnUpdate(float /*dt*/) {
    if (!subjectRenderer) return;
    Transform& t = subjectRenderer->transform();
    // Turned in the parent's frame, about the axis the piece stands on.
    t.SetLocalRotation(Quat::AngleAxis(rotateSpeed * world().time().deltaTime, subjectRight) *
                       t.localRotation());
}

void WoodturningPatternPaintStep::ResetState() {
    Graphics::CopyTexture(textures.cachedTexture, textures.mainTexture);
}

void WoodturningPatternPaintStep::UpdatePatternTexture(std::shared_ptr<Texture> texture, Vector2 tiling) {
    patternTexture = texture ? std::move(texture) : clearTexture;
    if (patternPaintMaterial) {
        patternPaintMaterial->SetTexture("_PatternTex", patternTexture);
        patternPaintMaterial->SetVector("_Tiling", Vector4(tiling.x, tiling.y, 0, 0));
    }
    // Without going back first, patterns would pile up: dots and then stripes would leave both on
    // the piece.
    ResetState();
    RenderPattern();
}

void WoodturningPatternPaintStep::UpdatePatternColor(Color color) {
    patternColor = color;
    if (patternPaintMaterial) patternPaintMaterial->SetColor(color);
    ResetState();
    RenderPattern();
}

void WoodturningPatternPaintStep::RenderPattern() {
    if (!patternPaintMaterial || !textures.mainTexture || !textures.tempTexture) return;
    // Goes by way of temp, so that main is not read and drawn into in the same pass.
    Graphics::Blit(textures.mainTexture, textures.tempTexture, patternPaintMaterial.get());
    Graphics::CopyTexture(textures.tempTexture, textures.mainTexture);
    ++renderCount_;
}

WoodturningPatternUIView* WoodturningPatternPaintStep::panel() const {
    return gameObjectUI ? gameObjectUI->GetComponent<WoodturningPatternUIView>() : nullptr;
}

}  // namespace ws
