/*
 * Plays the finishing steps of a turned piece in small per-frame turns. Drive() picks a method by
 * the step object's name; clock_ and phase_ start from zero when that name changes, so each method
 * is a state machine that resumes where it stopped. Strokes run through finger_, button taps
 * through tapper_, and decal taps go straight into the input queue. A return of false asks for
 * another frame, true lets the step be closed. What was measured on the way stays in members until
 * Report() writes it.
 */
#include "app/autoplay/lathe_finish_driver.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/world.h"
#include "woodturning/decal/woodturning_decal_paint_step.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/painting/paint_coverage.h"
#include "woodturning/pattern/pattern_panel.h"
#include "woodturning/pattern/woodturning_pattern_paint_step.h"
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
    // A new name means a new step. Without the reset the next step would start in the phase the
    // last one ended in and skip its own work.
    if (name != step_) {
        step_ = name;
        clock_ = 0;
        phase_ = 0;
    }
    clock_ += world.time().unscaledDeltaTime;
    // A running stroke has the frame to itself: the step methods aren't called again until the
    // finger is up. That is why they can set the next phase right after Start() and rely on the
    // stroke being over when they see it. The clock keeps counting meanwhile.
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

// Phase 0 waits for the screen and starts the stroke; the next call comes after the stroke has
// ended and returns true. With no camera or piece there is nothing to stroke, so the step is given
// up at once.
bool LatheFinishDriver::Sand(World& world, WoodturningLevelHandler& handler) {
    const auto* step = dynamic_cast<const WoodturningSpongeStep*>(handler.currentStep());
    if (!step || !step->viewCamera() || !handler.piece()) return true;
    if (phase_ == 0) {
        if (clock_ < kPanelWait) return false;
        // Up under the log's left end, along to the right and back: the log stops the block, the
        // finger keeps pressing it up against the wood.
        const auto [first, last] = PieceEnds(*handler.piece());
        // The stroke begins on the sponge itself and keeps its z throughout. With ends at -3 and 3
        // it runs from x -2.2 to 2.2 and back at height -0.5, each leg of 4.4 units taking 1.1
        // seconds.
        const Vector3 at = step->spongePosition();
        const float press = -0.5f;
        finger_.Start(
            *step->viewCamera(),
            {at, {first + 0.8f, press, at.z}, {last - 0.8f, press, at.z}, {first + 0.8f, press, at.z}},
            kSandSpeed);
        phase_ = 1;
        return false;
    }
    (void)world;
    return true;
}

bool LatheFinishDriver::Spray(World& world, WoodturningLevelHandler& handler) {
    const auto* step = dynamic_cast<const WoodturningSprayPaintStep*>(handler.currentStep());
    const std::optional<Vector3> center = handler.standingPieceCenter();
    if (!step || !step->viewCamera() || !center || !handler.piece()) return true;
    // The release of a tap comes out of Update(), so it has to run on each frame here; until then
    // the phase stands still.
    tapper_.Update();
    if (tapper_.busy()) return false;
    if (phase_ == 0) {
        // The piece stands up first; the screen comes with it. Then a colour: red.
        if (!step->panelShown() || clock_ < 1.2f) return false;
        tapper_.Tap(kSprayColorButton);
        phase_ = 1;
        return false;
    }
    if (phase_ == 1) {
        // Counted from the start of the step, not from the tap, so the colour has 0.4 seconds to
        // take effect after the earliest possible tap at 1.2.
        if (clock_ < 1.6f) return false;
        const auto [first, last] = PieceEnds(*handler.piece());
        const Vector3 c = *center;
        // The piece now stands, so its length along the lathe is its height. The path stays 0.6
        // inside each end: ends at -3 and 3 give a half height of 2.4.
        const float half = (last - first) / 2 - 0.6f;
        // Top to bottom and back while the piece turns under the can.
        std::vector<Vector3> path;
        const int sweeps = 4;
        // Four sweeps need five points: even ones at the top, odd ones at the bottom.
        for (int i = 0; i <= sweeps; ++i) path.push_back({c.x, c.y + (i % 2 ? -half : half), c.z});
        // Path length over time gives the speed, so a long piece takes as long as a short one: 2 *
        // 2.4 * 4 / 8 is 2.4 units a second.
        finger_.Start(*step->viewCamera(), std::move(path), 2 * half * sweeps / kSpraySeconds);
        phase_ = 2;
        return false;
    }
    if (phase_ == 2) {
        // Reached once the stroke is over; phase 3 keeps later calls from reading the texture back
        // again.
        MeasurePaint(handler);
        phase_ = 3;
    }
    (void)world;
    return true;
}

// Leaves paint_ empty when the texture, the piece or its mesh is missing, and the report then has
// no "paint" entry.
void LatheFinishDriver::MeasurePaint(WoodturningLevelHandler& handler) {
    if (!handler.paintTexture() || !handler.piece()) return;
    const auto* filter = handler.piece()->GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    paint_ = PaintedShare(*filter->mesh, Graphics::ReadPixels(handler.paintTexture()));
    Log::Info("Autoplay: the spray covered " + std::to_string(static_cast<int>(*paint_ * 100 + 0.5f)) +
              "% of the piece");
}

bool LatheFinishDriver::Pattern(WoodturningLevelHandler& handler) {
    const auto* step = dynamic_cast<const WoodturningPatternPaintStep*>(handler.currentStep());
    const WoodturningPatternUIView* view = step ? step->panel() : nullptr;
    if (!view) return true;
    // A row without buttons has nothing to pick: it counts as picked.
    auto tap = [this](const std::string& button) { return button.empty() || tapper_.Tap(button); };
    // Both picks move the phase on only when the tap went through, so a button that can't be
    // reached yet is tried again next frame. The earliest times are 0.6 seconds for the pattern,
    // 1.1 for the colour and 1.8 for the end.
    tapper_.Update();
    if (tapper_.busy()) return false;
    switch (phase_) {
        case 0:
            if (clock_ >= kPanelWait && tap(view->patternButton(1))) phase_ = 1;
            return false;
        case 1:
            if (clock_ >= kPanelWait + 0.5f && tap(view->colorButton(1))) phase_ = 2;
            return false;
        default:
            return clock_ >= kPanelWait + 1.2f;
    }
}

// phase_ counts half taps: an even one presses, the odd one after it releases. Three taps use
// phases 0 to 5, with presses due at 0.6, 1.1 and 1.6 seconds.
bool LatheFinishDriver::Decal(World& world, WoodturningLevelHandler& handler) {
    const auto* step = dynamic_cast<const WoodturningDecalPaintStep*>(handler.currentStep());
    const std::optional<Vector3> center = handler.standingPieceCenter();
    if (!step || !step->viewCamera() || !center) return true;
    constexpr int kTaps = 3;
    if (phase_ >= 2 * kTaps) {
        // Read again on each frame until 2.6 seconds, so a stamp that lands late is still counted.
        decals_ = step->decalCount();
        return clock_ >= kPanelWait + kDecalSpacing * (kTaps + 1);
    }
    if (clock_ < kPanelWait + kDecalSpacing * (phase_ / 2)) return false;
    // Up the piece a little more each tap, each a press and, next frame, a release.
    const int tap = phase_ / 2;
    const Vector3 c = *center;
    // The taps go 2 units below the centre, on it and 2 above. Press and release share the same
    // tap number, so both aim at the same spot of the piece.
    const Vector2 at(step->viewCamera()->WorldToScreenPoint({c.x, c.y + 2.0f * (tap - 1), c.z}));
    world.input().Queue({phase_ % 2 ? PointerAction::Up : PointerAction::Down, 0, at});
    ++phase_;
    return false;
}

void LatheFinishDriver::Report(nlohmann::json& entry) const {
    if (paint_) entry["paint"] = *paint_;
    entry["decals"] = decals_;
}

}  // namespace ws
