/*
 * Takes a material of its own at the start and slides its texture offset every frame.
 */
#include "laser/parts/laser_beam_uv_scroller.h"

#include "engine/world.h"
#include "laser/parts/own_material.h"

namespace ws {

void LaserBeamUVScroller::Start() {
    if (auto* renderer = GetComponent<MeshRenderer>()) material_ = TakeOwnMaterial(*renderer);
}

void LaserBeamUVScroller::Update() {
    if (!material_) return;
    // Taken from the total time, not added up per frame: at 0.5 a second, 3 seconds give 1.5.
    const float t = static_cast<float>(world().time().time);
    material_->SetTextureOffset("_MainTex", {t * ScrollX, t * ScrollY});
}

}  // namespace ws
