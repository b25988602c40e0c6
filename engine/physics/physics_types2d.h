#pragma once
// What the 2D physics hands back to the game: ray hits, collisions, and the listener interfaces
// that components inherit to hear about triggers and collisions.
#include <vector>

#include "engine/math/math.h"

namespace ws {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Vector2 point{0};
    Vector2 normal{0};  // surface normal at the hit, facing the ray
    float distance = 0;
    float fraction = 0;  // of the ray's length
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null for a collider without one
};

struct ContactPoint2D {
    Vector2 point{0};
    Vector2 normal{0};  // from the other collider towards this one
    float separation = 0;
};

// One side's view of a collision: `collider` is the one we hit, `otherCollider` is ours.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    Vector2 relativeVelocity{0};           // theirs minus ours, at the bodies' centres
    std::vector<ContactPoint2D> contacts;  // empty on exit
};

// Components on a collider's object, or on its rigidbody's object, inherit these to be told about
// overlaps. Calls come after the physics step, never from inside it.
class TriggerListener2D {
public:
    virtual ~TriggerListener2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

class CollisionListener2D {
public:
    virtual ~CollisionListener2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace ws
