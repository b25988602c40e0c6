/*
 * Measures the paint on the finished spray step, then peels the paper by dragging its curled
 * corner. Drive waits until the curl is in, reads the painted share once, and drags along the
 * diagonal until the paper peels by itself. It returns false for the whole step, so DONE is left
 * alone there.
 */
#include "app/autoplay/carve_spray_driver.h"

#include <algorithm>
#include <cmath>

#include "carving/cut/carve_path.h"
#include "carving/spray/wood_carve_spray_step.h"
#include "carving/wood_carve_level_handler.h"
#include "core/level/level_paint.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/world.h"

namespace ws {

namespace {

double OutlineArea(const std::vector<Vector2>& p) {
    double twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

void CarveSprayDriver::OnLevelStarted(LevelHandler& handler) {
    peeled_ = false;
    painted_.reset();
    cpu_.Clear();
    auto* carve = dynamic_cast<WoodCarveLevelHandler*>(&handler);
    if (!carve || !carve->level()) return;
    const double s = CarvePath::ShapeScale(*carve->level());
    const double texelsPerUnit = LevelPaintFrame{}.TexelsPerBoardUnit();
    // Both factors are lengths, so each is squared: an outline of area 3 at scale 2 and 10 texels
    // a unit covers 3 * 4 * 100 = 1200 texels.
    outlineTexels_ = OutlineArea(carve->level()->points) * s * s * texelsPerUnit * texelsPerUnit;
}

double CarveSprayDriver::PaintedShare(const WoodCarveSprayStep& step, double outlineTexels) {
    if (!step.woodRenderTexture || outlineTexels <= 0) return 0;
    const Image paint = Graphics::ReadPixels(step.woodRenderTexture);
    long long painted = 0;
    // Starts at the fourth byte of the first pixel and steps by four, so only alpha is read; a
    // texel counts once it is at least half opaque.
    for (size_t i = 3; i < paint.pixels.size(); i += 4)
        if (paint.pixels[i] > 127) ++painted;
    return static_cast<double>(painted) / outlineTexels;
}

bool CarveSprayDriver::Drive(World& world, LevelHandler& handler) {
    auto* spray = dynamic_cast<WoodCarveSprayStep*>(handler.currentStep());
    if (!spray) return true;
    cpu_.Tick(world.time().frameCount);
    Input& input = world.input();
    // The step's picture once the paper is half off: the sheet, its turned flap and the colours.
    peeled_ = spray->isCompleted ||
              (spray->peelingByItself() && glm::length(spray->CurlWorldPosition()) > kHalfPeeled);
    // Peeling is checked before the finger moves on, so the touch is dropped as soon as the paper
    // goes by itself. A drag that runs out first leaves the finger inactive, and a later call
    // starts another.
    if (finger_.active()) {
        if (spray->peelingByItself() || spray->isCompleted) {
            finger_.Cancel(input);
        } else if (finger_.Step(input, world.time().deltaTime)) {
            Log::Warning("Autoplay: the drag ended before the paper peeled; dragging again");
        }
        return false;
    }
    if (spray->peelingByItself() || !spray->isCurlIn) return false;
    // Taken before the first drag and kept, so a repeated drag doesn't read the texture back
    // again.
    if (!painted_) {
        painted_ = PaintedShare(*spray, outlineTexels_);
        Log::Info("Autoplay: the paint covers " + std::to_string(*painted_) + " of the outline");
    }
    const Camera* camera = spray->camera ? spray->camera : Camera::main(world);
    if (!camera) return false;
    // Read anew for each drag, so a second one begins where the corner is by then.
    const Vector3 corner = spray->CurlWorldPosition();
    finger_.Start(*camera, {corner, corner + WoodCarveSprayStep::kDiagonal * kDragLength}, kDragSpeed);
    finger_.Step(input, world.time().deltaTime);
    return false;
}

void CarveSprayDriver::Report(nlohmann::json& entry) const {
    if (painted_) entry["painted"] = *painted_;
    if (!cpu_.empty()) entry["sprayFrameCpuMs"] = cpu_.Report();
}

}  // namespace ws
