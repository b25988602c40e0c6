/*
 * Steers the laser by relative drags and compares what is left of the board with the outline's
 * area. The level's start scales the outline to board size; Drive then waits until the step
 * accepts touch and calls Step once a frame. Step queues at most one pointer event per call, in
 * the order down, moves, up, and returns true on the call after the lift, when the board's
 * remaining area is measured.
 */
#include "app/autoplay/laser_cut_driver.h"

#include <algorithm>
#include <cmath>

#include "carving/board/destructible_terrain.h"
#include "core/level/step_base.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "laser/wood_laser_cut_step.h"
#include "laser/wood_laser_level_handler.h"

namespace ws {

namespace {

// Shoelace sum over the closed polygon; the abs makes winding irrelevant. Fewer than three points
// give 0, and then no kept share is worked out.
double PolygonArea(const std::vector<Vector2>& points) {
    double twice = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % points.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

void LaserCutDriver::OnLevelStarted(LevelHandler& handler) {
    auto* laser = dynamic_cast<WoodLaserLevelHandler*>(&handler);
    if (!laser || !laser->level()) return;
    const LevelProperty& level = *laser->level();
    outline_ = level.name;
    const float larger = std::max(level.spriteSize.x, level.spriteSize.y);
    // The larger side becomes kShapeSize, so a 200 by 100 sprite is scaled by kShapeSize / 200
    // both ways and keeps its proportions.
    const float s = larger > 0 ? WoodLaserCutStep::kShapeSize / larger : 1;
    std::vector<Vector2> scaled;
    for (const Vector2& p : level.points) scaled.push_back(s * p);
    outlineArea_ = PolygonArea(scaled);
}

bool LaserCutDriver::Drive(World& world, LevelHandler& handler) {
    auto* step = dynamic_cast<WoodLaserCutStep*>(handler.currentStep());
    if (!step || done_) return true;
    WoodLaserCutStep& cut = *step;
    if (!cut.acceptsTouch() || !cut.viewCamera()) return false;  // the laser isn't there yet
    if (Step(world, cut, world.time().unscaledDeltaTime)) {
        done_ = true;
        if (cut.board() && outlineArea_ > 0) kept_ = cut.board()->MaterialArea() / outlineArea_;
        Log::Info("Autoplay: the laser went round the outline; kept " + std::to_string(kept_.value_or(0)));
    }
    return done_;
}

bool LaserCutDriver::Step(World& world, WoodLaserCutStep& cut, float dt) {
    const Camera& camera = *cut.viewCamera();
    const Vector3 at = cut.clipperTransform()->localPosition();
    auto screen = [&camera](Vector3 p) { return Vector2(camera.WorldToScreenPoint(p)); };
    if (!fingerDown_) {
        if (next_ > 0) return true;  // round once, finger up
        const std::vector<Vector2>& guide = cut.guidePoints();
        if (guide.size() < 2) return true;
        // Onto the line at its point nearest the laser, then round it back to there.
        const Vector2 from = cut.WorldToClipSpace(at);
        size_t nearest = 0;
        for (size_t i = 0; i + 1 < guide.size(); ++i)
            if (glm::length(guide[i] - from) < glm::length(guide[nearest] - from)) nearest = i;
        const size_t count = guide.size() - 1;  // the loop's last point repeats its first
        // With five guide points the fifth repeats the first, so count is 4; a nearest of 2 gives
        // 2, 3, 0, 1, 2.
        for (size_t k = 0; k <= count; ++k) path_.push_back(guide[(nearest + k) % count]);
        finger_ = screen(at);
        world.input().Queue({PointerAction::Down, 0, finger_});
        fingerDown_ = true;
        return false;
    }
    if (next_ >= path_.size()) {
        world.input().Queue({PointerAction::Up, 0, finger_});
        fingerDown_ = false;
        return false;
    }
    const Vector2 here = cut.WorldToClipSpace(at);
    const Vector2 toNext = path_[next_] - here;
    const float distance = glm::length(toNext);
    if (distance < kReached) {
        ++next_;
        return false;
    }
    // At 1/60 s the step is at most 0.15 units; the min stops it from passing the waypoint, and
    // distance can't be zero here.
    const Vector2 goal = here + toNext * std::min(1.0f, kSpeed * dt / distance);
    // The finger needn't stay over the laser: it shifts by the screen distance the laser should
    // move this frame.
    finger_ += screen(cut.ClipToWorldSpace(goal)) - screen(at);
    world.input().Queue({PointerAction::Move, 0, finger_});
    return false;
}

void LaserCutDriver::Report(nlohmann::json& entry) const {
    if (!outline_.empty()) entry["outline"] = outline_;
    if (kept_) entry["kept"] = *kept_;
}

}  // namespace ws
