/*
 * Scrolls the beam's texture, stretches its pivot and keeps the spark at its end; parts left unset
 * are skipped.
 */
#include "laser/parts/laser_gun_visual.h"

#include "engine/game_object.h"
#include "engine/world.h"
#include "laser/parts/own_material.h"

namespace ws {

void LaserGunVisual::Awake() {
    if (beamRenderer) beamMaterial = TakeOwnMaterial(*beamRenderer);
}

void LaserGunVisual::SetBeamEnabled(bool flag) {
    if (beam && beam->activeSelf() != flag) beam->SetActive(flag);
}

void LaserGunVisual::SetLength(float length) {
    if (beamPivot) {
        Vector3 scale = beamPivot->localScale();
        // The length is used as the scale itself, so the spark meets the beam's end only if the
        // beam is 1 unit long at scale 1.
        beamPivot->SetLocalScale({scale.x, scale.y, length});
    }
    if (sparkTransform) sparkTransform->SetLocalPosition({0, 0, length});
}

void LaserGunVisual::Update() {
    // Negative: the texture runs from the muzzle toward the board.
    const float t = static_cast<float>(world().time().time);
    // With a speed of 4, the offset is -8 after 2 seconds.
    if (beamMaterial) beamMaterial->SetFloat(kUVOffsetProperty, -scrollSpeed * t);
}

}  // namespace ws
