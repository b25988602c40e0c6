#pragma once
// The laser's cutting point as a part of its own: a small trigger circle that counts the board's
// colliders it touches, switched on and off with this part.
#include "engine/component.h"
#include "engine/object.h"

namespace ws {

class Collider2DTrigger;
class GameObject;
class Rigidbody2D;
class Transform;

class LaserToolContactHandler : public Component {
public:
    static constexpr const char* kPointName = "Clipper2D";
    static constexpr const char* kPointLayer = "WoodTrigger";

    // Where the point is built; this object when unset.
    Transform* targetSpaceTransform = nullptr;
    Collider2DTrigger* clipperTrigger = nullptr;
    Rigidbody2D* clipperRigidbody2D = nullptr;

    // Builds the point with a trigger circle of `radius`, switched off until this part is enabled.
    void Initiate(float radius);
    GameObject* point() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPointActive(bool on);

    GameObject* point_ = nullptr;
    LifeToken pointLife_;
};

}  // namespace ws
