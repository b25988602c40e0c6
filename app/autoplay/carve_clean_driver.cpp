#include "app/autoplay/carve_clean_driver.h"

#include "carving/board/destructible_terrain.h"
#include "carving/clean/wood_carve_clean_step.h"
#include "core/level/level_handler.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "geometry/polygon/clip_point_collection.h"

namespace ws {

namespace {

// Sander points (the step's space) a row of check points apart, from one side past the board to
// the other and back, so every row of the grid lies under the disc's middle once.
std::vector<Vector3> RowSweep(const WoodCarveCleanStep& step, const ClipPointCollection& grid) {
    std::vector<Vector3> points;
    const float y = step.planeHeight;
    const float overshoot = 2;
    const float left = grid.offset.x - step.clipOffset.x - overshoot;
    const float right = grid.offset.x + grid.padding * static_cast<float>(grid.resolution - 1) -
                        step.clipOffset.x + overshoot;
    // In along the board's near edge from the side the sander rests on, so it has caught up with
    // the finger before the first row begins.
    const float nearZ = grid.offset.y - step.clipOffset.y - 4;
    points.emplace_back(right, y, nearZ);
    points.emplace_back(left, y, nearZ);
    for (int row = 0; row < grid.resolution; ++row) {
        const float z = grid.offset.y + grid.padding * static_cast<float>(row) - step.clipOffset.y;
        const bool rightwards = row % 2 == 0;
        for (int i = 0; i <= 16; ++i) {
            const float t = static_cast<float>(i) / 16;
            const float x = rightwards ? left + (right - left) * t : right + (left - right) * t;
            points.emplace_back(x, y, z);
        }
    }
    return points;
}

// A short stroke through each point the sweeps missed.
std::vector<Vector3> MissedStrokes(const WoodCarveCleanStep& step, const ClipPointCollection& grid) {
    std::vector<Vector3> points;
    for (size_t i = 0; i < grid.points.size(); ++i) {
        if (grid.clipBuffers[i]) continue;
        const Vector2 p = grid.points[i] - step.clipOffset;
        for (float dx : {-1.5f, 1.5f, -1.5f}) points.emplace_back(p.x + dx, step.planeHeight, p.y);
    }
    return points;
}

}  // namespace

std::vector<Vector3> CarveCleanDriver::FingerPoints(const WoodCarveCleanStep& step,
                                                    const std::vector<Vector3>& sanderPoints) const {
    std::vector<Vector3> finger;
    const Camera* camera = step.gameCamera ? step.gameCamera : Camera::main(step.world());
    if (!camera) return finger;
    const Transform& frame = step.transform();
    for (const Vector3& s : sanderPoints) {
        // The world point under the finger that puts the sander on `s`: the finger's screen point
        // is the sander's less the step's touch offset, and FingerPath projects points back.
        // A finger stays on the glass.
        const Vector2 size = step.world().input().screenSize;
        const Vector2 screen = glm::clamp(
            Vector2(camera->WorldToScreenPoint(frame.TransformPoint(s))) - step.touchOffset, Vector2(1), size - 1.0f);
        finger.push_back(frame.TransformPoint(step.RaycastPlane(screen)));
    }
    return finger;
}

void CarveCleanDriver::StartSweep(World& world, const WoodCarveCleanStep& step) {
    const ClipPointCollection& grid = *step.pointCollection;
    const std::vector<Vector3> sander = sweeps_ == 0 ? RowSweep(step, grid) : MissedStrokes(step, grid);
    ++sweeps_;
    const Camera* camera = step.gameCamera ? step.gameCamera : Camera::main(world);
    if (!camera || sander.empty()) return;
    finger_.Start(*camera, FingerPoints(step, sander), kSpeed);
}

bool CarveCleanDriver::Drive(World& world, LevelHandler& handler) {
    auto* step = dynamic_cast<WoodCarveCleanStep*>(handler.currentStep());
    if (!step || !step->pointCollection) return true;
    const ClipPointCollection& grid = *step->pointCollection;
    if (grid.count > 0) cleaned_ = static_cast<double>(grid.clipCount) / grid.count;
    if (step->ending()) {
        finger_.Cancel(world.input());
        return false;
    }
    if (finger_.active()) {
        finger_.Step(world.input(), world.time().deltaTime);
        return false;
    }
    if (grid.IsClear()) return true;
    if (step->sliding()) return false;  // the sander is still on its way in
    if (sweeps_ >= kMaxSweeps) {
        if (!gaveUp_) Log::Warning("Autoplay: the board is still rough after " + std::to_string(sweeps_) + " sweeps");
        gaveUp_ = true;
        return false;
    }
    StartSweep(world, *step);
    return false;
}

std::string CarveCleanDriver::Stopped() const {
    return gaveUp_ ? "the sander left check points after " + std::to_string(kMaxSweeps) + " sweeps" : "";
}

void CarveCleanDriver::Report(nlohmann::json& entry) const {
    if (cleaned_) entry["cleaned"] = *cleaned_;
}

}  // namespace ws
