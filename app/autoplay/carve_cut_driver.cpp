/*
 * Plays the cut step with a single held touch and measures the result. The level's start stores
 * the outline's area; Drive then presses once the step accepts touch, holds until the path is
 * done, releases, and divides the board's remaining material by that area. Throughout the cut step
 * it returns false, which holds back the tap on DONE.
 */
#include "app/autoplay/carve_cut_driver.h"

#include <cmath>

#include "carving/board/destructible_terrain.h"
#include "carving/cut/carve_path.h"
#include "carving/cut/wood_carve_cut_step.h"
#include "carving/wood_carve_level_handler.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

namespace ws {

namespace {

// Shoelace area of the outline as the board sees it.
double OutlineArea(const LevelProperty& level) {
    const double s = CarvePath::ShapeScale(level);
    const auto& p = level.points;
    double twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    // Lengths scale by s, so the area scales by its square: a 2 by 1 rectangle at scale 3 gives 2
    // * 9 = 18. The absolute value accepts either winding.
    return std::abs(twice) / 2 * s * s;
}

}  // namespace

void CarveCutDriver::OnLevelStarted(LevelHandler& handler) {
    auto* carve = dynamic_cast<WoodCarveLevelHandler*>(&handler);
    if (!carve || !carve->level()) return;
    outline_ = carve->level()->name;
    outlineArea_ = OutlineArea(*carve->level());
}

bool CarveCutDriver::PutFingerDown(World& world) {
    Input& input = world.input();
    // The first spot not covered by UI takes the press. If all four are covered, nothing is
    // queued, holding_ stays false and Drive tries again on its next call.
    for (Vector2 viewport :
         {Vector2(0.5f, 0.45f), Vector2(0.5f, 0.3f), Vector2(0.3f, 0.5f), Vector2(0.7f, 0.5f)}) {
        const Vector2 screen = viewport * input.screenSize;
        if (world.Get<UISystem>().Raycast(screen)) continue;
        finger_ = screen;
        input.Queue({PointerAction::Down, 0, screen});
        return true;
    }
    return false;
}

bool CarveCutDriver::Drive(World& world, LevelHandler& handler) {
    const auto* cut = dynamic_cast<const WoodCarveCutStep*>(handler.currentStep());
    if (!cut) return true;
    if (cutDone_) return false;  // the step closes by itself
    const bool pathDone = cut->isPathDone();
    if (!holding_) {
        if (cut->acceptsTouch() && !pathDone) holding_ = PutFingerDown(world);
        return false;
    }
    if (!pathDone) return false;  // the finger rests where it is
    world.input().Queue({PointerAction::Up, 0, finger_});
    holding_ = false;
    cutDone_ = true;
    // Without an outline area there is nothing to divide by, so kept_ stays empty and the report
    // leaves it out.
    if (cut->board() && outlineArea_ > 0) {
        kept_ = cut->board()->MaterialArea() / outlineArea_;
        Log::Info("Autoplay: the carving kept " + std::to_string(*kept_) + " of the outline's area");
    }
    return false;
}

void CarveCutDriver::Report(nlohmann::json& entry) const {
    if (!outline_.empty()) entry["outline"] = outline_;
    if (kept_) entry["kept"] = *kept_;
}

}  // namespace ws
