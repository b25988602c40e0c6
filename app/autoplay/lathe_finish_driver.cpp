#include "app/autoplay/lathe_finish_driver.h"

#include <vector>

#include "core/catalogue/button_unlock_base.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "woodturning/decal/woodturning_decal_paint_step.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/painting/paint_coverage.h"
#include "woodturning/pattern/pattern_panel.h"
#include "woodturning/pattern/woodturning_pattern_paint_step.h"
#include "woodturning/sponge/sponge.h"
#include "woodturning/sponge/woodturning_sponge_step.h"
#include "woodturning/spray/woodturning_spray_paint_step.h"
#include "woodturning/woodturning_level_handler.h"

namespace ws {

namespace {

// The piece's ends along the lathe axis (its profile's first and last x).
std::pair<float, float> PieceEnds(const WoodShapeController& wood) {
    const std::vector<Vector2>& edge = wood.Edge();
    if (edge.empty()) return {-1, 1};
    return {edge.front().x, edge.back().x};
}

}  // namespace

bool LatheFinishDriver::Drive(World& world, WoodturningLevelHandler& handler) {
    StepBase* step = handler.currentStep();
    if (!step) return true;
    const std::string& name = step->gameObject().name();
    if (name != step_) {
        step_ = name;
        clock_ = 0;
        phase_ = 0;
    }
    clock_ += world.time().unscaledDeltaTime;
    if (finger_.active()) {
        finger_.Step(world.input(), world.time().unscaledDeltaTime);
        return false;
    }
    if (name == "stepSponge") return Sand(world, handler);
    if (name == "stepSpray") return Spray(world, handler);
    if (name == "stepPattern") return Pattern(handler);
    if (name == "stepDecal") return Decal(world, handler);
    return true;
}

bool LatheFinishDriver::Sand(World& world, WoodturningLevelHandler& handler) {
    WoodturningSpongeStep* step = handler.stepSponge;
    if (!step || !step->sponge || !step->sponge->camera || !handler.woodShapeController) return true;
    if (phase_ == 0) {
        if (clock_ < kPanelWait) return false;
        // Up under the log's left end, along to the right and back: the log stops the block, the
        // finger keeps pressing it up against the wood.
        const auto [first, last] = PieceEnds(*handler.woodShapeController);
        const Vector3 at = step->sponge->transform().position();
        const float press = -0.5f;
        finger_.Start(
            *step->sponge->camera,
            {at, {first + 0.8f, press, at.z}, {last - 0.8f, press, at.z}, {first + 0.8f, press, at.z}},
            kSandSpeed);
        phase_ = 1;
        return false;
    }
    (void)world;
    return true;
}

bool LatheFinishDriver::Spray(World& world, WoodturningLevelHandler& handler) {
    WoodturningSprayPaintStep* step = handler.stepSpray;
    if (!step || !step->cameraGame || !handler.woodShapeController) return true;
    tapper_.Update();
    if (tapper_.busy()) return false;
    if (phase_ == 0) {
        // The piece stands up first; the screen comes with it. Then a colour: red.
        if (!step->gameObjectUI || !step->gameObjectUI->activeSelf() || clock_ < 1.2f) return false;
        tapper_.Tap(kSprayColorButton);
        phase_ = 1;
        return false;
    }
    if (phase_ == 1) {
        if (clock_ < 1.6f) return false;
        const auto [first, last] = PieceEnds(*handler.woodShapeController);
        const Vector3 c = step->centerPoint;
        const float half = (last - first) / 2 - 0.6f;
        // Top to bottom and back while the piece turns under the can.
        std::vector<Vector3> path;
        const int sweeps = 4;
        for (int i = 0; i <= sweeps; ++i) path.push_back({c.x, c.y + (i % 2 ? -half : half), c.z});
        finger_.Start(*step->cameraGame, std::move(path), 2 * half * sweeps / kSpraySeconds);
        phase_ = 2;
        return false;
    }
    if (phase_ == 2) {
        MeasurePaint(handler);
        phase_ = 3;
    }
    (void)world;
    return true;
}

void LatheFinishDriver::MeasurePaint(WoodturningLevelHandler& handler) {
    if (!handler.targetPaintTexture || !handler.woodShapeController) return;
    const auto* filter = handler.woodShapeController->GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    paint_ = PaintedShare(*filter->mesh, Graphics::ReadPixels(handler.targetPaintTexture));
    Log::Info("Autoplay: the spray covered " + std::to_string(static_cast<int>(*paint_ * 100 + 0.5f)) +
              "% of the piece");
}

bool LatheFinishDriver::Pattern(WoodturningLevelHandler& handler) {
    WoodturningPatternPaintStep* step = handler.stepPattern;
    auto* view =
        step && step->gameObjectUI ? step->gameObjectUI->GetComponent<WoodturningPatternUIView>() : nullptr;
    if (!view) return true;
    auto tapButton = [this](const ItemButtonRow& row, size_t index) {
        if (row.buttons.empty()) return true;
        const auto* button = row.buttons[std::min(index, row.buttons.size() - 1)];
        return tapper_.Tap(button->gameObject().name());
    };
    tapper_.Update();
    if (tapper_.busy()) return false;
    switch (phase_) {
        case 0:
            if (clock_ >= kPanelWait && tapButton(view->patternRow, 1)) phase_ = 1;
            return false;
        case 1:
            if (clock_ >= kPanelWait + 0.5f && tapButton(view->colorRow, 1)) phase_ = 2;
            return false;
        default:
            return clock_ >= kPanelWait + 1.2f;
    }
}

bool LatheFinishDriver::Decal(World& world, WoodturningLevelHandler& handler) {
    WoodturningDecalPaintStep* step = handler.stepDecal;
    WoodturningSprayPaintStep* spray = handler.stepSpray;
    if (!step || !step->camera || !spray) return true;
    constexpr int kTaps = 3;
    if (phase_ >= 2 * kTaps) {
        decals_ = step->decalCount();
        return clock_ >= kPanelWait + kDecalSpacing * (kTaps + 1);
    }
    if (clock_ < kPanelWait + kDecalSpacing * (phase_ / 2)) return false;
    // Up the piece a little more each tap, each a press and, next frame, a release.
    const int tap = phase_ / 2;
    const Vector3 c = spray->centerPoint;
    const Vector2 at(step->camera->WorldToScreenPoint({c.x, c.y + 2.0f * (tap - 1), c.z}));
    world.input().Queue({phase_ % 2 ? PointerAction::Up : PointerAction::Down, 0, at});
    ++phase_;
    return false;
}

void LatheFinishDriver::Report(nlohmann::json& entry) const {
    if (paint_) entry["paint"] = *paint_;
    entry["decals"] = decals_;
}

}  // namespace ws
