/*
 * Runs one finger path at a time for the spray step: a sweep for each mask, then a drag for the
 * paper that must be pulled off. Drive is a per-frame state machine whose order matters: it first
 * notices a new mask, then carries on the path in progress, and only then looks for the next thing
 * to do. It returns true when DONE can be tapped or no spray step is running, and false while
 * there is work or waiting.
 */
#include "app/autoplay/laser_spray_driver.h"

#include <algorithm>

#include "core/level/level_handler.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "laser/spray/wood_laser_spray_step.h"
#include "laser/spray/wood_laser_spray_ui_view.h"

namespace ws {

void LaserSprayDriver::OnLevelStarted(LevelHandler&) {
    finger_ = FingerPath();
    cpu_.Clear();
    // No real mask count equals this, so the first Drive sees a change and clears the per-mask
    // flags.
    masksLeft_ = static_cast<size_t>(-1);
    swept_ = peeling_ = closing_ = false;
    sprayed_ = 0;
}

std::vector<Vector3> LaserSprayDriver::SweepPath(const WoodLaserSprayStep& step, const Texture& mask) {
    // The openings' bounds in the paper's texture, which spans the laid sheet.
    const auto* texture = dynamic_cast<const Texture2D*>(&mask);
    // The whole sheet stands in when the mask is no readable 2D texture or has no pixel above half
    // alpha.
    Vector2 lo(0), hi(1);
    if (texture && texture->image().width > 0) {
        const Image& image = texture->image();
        Vector2 found_lo(1e9f), found_hi(-1e9f);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.GetPixel(x, y).a > 0.5f) {
                    found_lo = glm::min(found_lo, Vector2(x, y));
                    // The + 1 takes in the pixel's far edge: openings in columns 10 to 19 of 100
                    // span 0.1 to 0.2.
                    found_hi = glm::max(found_hi, Vector2(x + 1, y + 1));
                }
        if (found_lo.x <= found_hi.x) {
            lo = found_lo / Vector2(image.width, image.height);
            hi = found_hi / Vector2(image.width, image.height);
        }
    }
    const Vector2 size = step.paperSize;
    const Vector2 from = (lo - 0.5f) * size - kMargin, to = (hi - 0.5f) * size + kMargin;
    // The paint lands `sprayPositionOffset` beyond the finger: the finger sweeps that much short.
    const Transform& space = step.transform();
    std::vector<Vector3> path;
    bool rightward = true;
    // The half row of slack lets a final row be clamped to the edge: from 0 to 5 the rows lie at
    // 0, 2, 4 and 5.
    for (float z = from.y; z <= to.y + kRowSpacing * 0.5f; z += kRowSpacing, rightward = !rightward) {
        const float zz = std::min(z, to.y);
        for (float x : {rightward ? from.x : to.x, rightward ? to.x : from.x}) {
            Vector3 p = space.TransformPoint({x, step.height, zz}) - step.sprayPositionOffset;
            // Subtracting the offset may have changed the height, and the finger has to stay on
            // the spray plane.
            p.y = step.height;
            path.push_back(p);
        }
    }
    return path;
}

bool LaserSprayDriver::Drive(World& world, LevelHandler& handler) {
    auto* spray = dynamic_cast<WoodLaserSprayStep*>(handler.currentStep());
    if (!spray) return true;
    cpu_.Tick(world.time().frameCount);
    Input& input = world.input();
    const float dt = world.time().deltaTime;
    closing_ = spray->isCompleted || (spray->isCurlIn && spray->lastMask() && spray->peelingByItself());
    if (spray->maskTextures.size() != masksLeft_) {
        masksLeft_ = spray->maskTextures.size();
        swept_ = peeling_ = false;
    }
    if (finger_.active()) {
        // Once the paper peels by itself the drag has no more to do. If the drag ends first, the
        // next frame that still finds isCurlIn set starts another from the corner's current
        // position.
        if (peeling_ && (spray->peelingByItself() || spray->isCompleted))
            finger_.Cancel(input);
        else if (finger_.Step(input, dt) && peeling_)
            Log::Warning("Autoplay: the drag ended before the paper peeled; dragging again");
        return false;
    }
    const Camera* camera = spray->camera ? spray->camera : Camera::main(world);
    if (!camera) return false;
    if (spray->isCurlIn) {
        if (spray->peelingByItself() || !spray->lastMask()) return false;
        const Vector3 corner = spray->CurlWorldPosition();
        peeling_ = true;
        finger_.Start(*camera, {corner, corner + WoodLaserSprayStep::kDiagonal * kPeelLength}, kPeelSpeed);
        finger_.Step(input, dt);
        return false;
    }
    if (!spray->isSprayingReady || spray->sprayStepDone) return false;
    if (!swept_) {
        if (!spray->currentMask()) return false;
        swept_ = true;
        ++sprayed_;
        finger_.Start(*camera, SweepPath(*spray, *spray->currentMask()), kSweepSpeed);
        finger_.Step(input, dt);
        return false;
    }
    // Swept: DONE once it shows, and not again while its advertisement is on its way.
    const WoodLaserSprayUIView* view = spray->sprayView;
    return view && view->finishButtonEnabled() && !view->adPending();
}

void LaserSprayDriver::Report(nlohmann::json& entry) const {
    entry["sprayedMasks"] = sprayed_;
    if (!cpu_.empty()) entry["sprayFrameCpuMs"] = cpu_.Report();
}

}  // namespace ws
