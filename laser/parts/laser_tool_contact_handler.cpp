/*
 * Builds a trigger circle on a separate object and switches that object with this part. Initiate
 * has to run first: until then there is no point, and enabling or disabling does nothing.
 */
#include "laser/parts/laser_tool_contact_handler.h"

#include "carving/board/collider2d_trigger.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/world.h"

namespace ws {

void LaserToolContactHandler::Initiate(float radius) {
    Transform* space = targetSpaceTransform ? targetSpaceTransform : &transform();
    GameObject& go = world().CreateGameObject(kPointName, space);
    go.layer = world().Get<Physics2D>().LayerToIndex(kPointLayer);
    clipperRigidbody2D = &go.AddComponent<Rigidbody2D>();
    // Kinematic, so forces and gravity leave the point alone and it goes where code puts it.
    clipperRigidbody2D->SetBodyType(RigidbodyType2D::Kinematic);
    auto& circle = go.AddComponent<CircleCollider2D>();
    circle.isTrigger = true;
    circle.radius = radius;
    clipperTrigger = &go.AddComponent<Collider2DTrigger>();
    go.SetActive(false);
    point_ = &go;
    // Kept beside the raw pointer so that point() can tell whether the object still exists before
    // touching it.
    pointLife_ = go.lifeToken();
}

// The token is checked before destroyed(), which reads the object itself and so needs it alive.
GameObject* LaserToolContactHandler::point() const {
    // The point may go with its space before this part does.
    if (!point_ || !IsAlive(pointLife_) || point_->destroyed()) return nullptr;
    return point_;
}

void LaserToolContactHandler::SetPointActive(bool on) {
    if (GameObject* go = point()) go->SetActive(on);
}

void LaserToolContactHandler::OnEnable() {
    SetPointActive(true);
}

void LaserToolContactHandler::OnDisable() {
    SetPointActive(false);
}

}  // namespace ws
